// Parsing park descriptions, laying them out by the catalogue's rules, trading them through the game's own
// month step, and writing the collection.
#include "parkgen/park_design.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "park/catalogue.h"
#include "sim/development.h"
#include "sim/month_step.h"
#include "sim/road_access.h"
#include "state/scripted_random.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "story/level_gate.h"

namespace mirandel::parkgen {

namespace {

// The characters a park name may use: the name keyboard's, the last of them a blank.
constexpr std::string_view kNameKeys =
    "アイウエオヤユヨワンャェ５カキクケコラリルレロュォ６サシスセソガギグゲゴョ０７タチツテトザジズゼゾッ１８"
    "ナニヌネノダヂヅデドァ２９ハヒフヘホバビブベボィ３－マミムメモパピプペポゥ４ ";

// Splits a line at runs of whitespace; a blank line gives no words, and the parser skips it.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Reads the whole word as a base-10 integer with from_chars, so a leading '+', an empty word or
// any trailing character ("12x") fails, as does a value outside min..max; the message begins with
// where, the file and line.
long long number(const std::string& w, long long min, long long max, const std::string& where) {
    long long v = 0;
    const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
    if (r.ec != std::errc() || r.ptr != w.data() + w.size() || v < min || v > max)
        throw DesignError(where + ": '" + w + "' is not a whole number in " + std::to_string(min) + ".." +
                          std::to_string(max));
    return v;
}

bool isRestaurant(int kind) {
    return kind == 6 || kind == 10 || kind == 12;
}
bool isShop(int kind) {
    return kind == 7 || kind == 11 || kind == 13;
}
// Facilities that only earn, or only count, when customers reach them by road.
bool needsRoad(int kind) {
    return isAttraction(kind) || isRestaurant(kind) || isShop(kind) || kind == 5;
}

// The stage the development check reaches for money invested (units of 50,000 yen) and months of
// development: the smaller of a money stage and a time cap, none below 36 units or 4 months.
int developmentStage(int invested, int months) {
    // Worked: 300 units over 12 months gives money stage 5 (the first threshold met is 220, at
    // index 4, so 9-4) and time stage 5 (10 months, index 4), so stage 5; 800 units in 4 months
    // gives money 9 but time 2, so stage 2.
    if (invested < 36 || months < 4) return 0;
    constexpr int kMoney[] = {800, 600, 440, 320, 220, 140, 80, 36};
    constexpr int kMonths[] = {25, 20, 16, 13, 10, 8, 6, 4};
    int money = 0, time = 0;
    // The thresholds fall from left to right and the loop stops at the first one met, so it finds
    // the highest stage the money reaches; the months loop below works the same way.
    for (int i = 0; i < 8 && money == 0; ++i)
        if (invested >= kMoney[i]) money = 9 - i;
    for (int i = 0; i < 8 && time == 0; ++i)
        if (months >= kMonths[i]) time = 9 - i;
    return std::min(money, time);
}

}  // namespace

// Walks the rows top to bottom and left to right, so anchors come out in that order; the design's
// rows are indexed [y][x] while the layout's grids are [x][y].
Layout layOut(const ParkDesign& d) {
    Layout l;
    Grid<bool> claimed{};
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) {
            const char c = d.rows[y][x];
            const std::string at = d.source + ": cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            // '.' is an empty cell and '+' a cell covered by a facility whose symbol sits above or
            // to the left of it; '+' cells are checked when their facility's symbol is reached,
            // and again at the end.
            if (c == '.' || c == '+') continue;
            const auto entry = d.legend.find(c);
            if (entry == d.legend.end())
                throw DesignError(at + ": symbol '" + std::string(1, c) + "' has no legend");
            const int kind = entry->second.kind;
            const KindInfo& info = kindInfo(kind);
            // A one-cell kind covers 1x1, a two-by-two kind 2x2, and any other footprint two cells
            // wide and one high.
            const int w = info.footprint == kOneCell ? 1 : 2;
            const int h = info.footprint == kTwoByTwo ? 2 : 1;
            for (int dx = 0; dx < w; ++dx)
                for (int dy = 0; dy < h; ++dy) {
                    if (dx == 0 && dy == 0) continue;
                    const int cx = x + dx, cy = y + dy;
                    // claimed keeps two facilities from sharing a '+' cell, and the bounds check
                    // keeps a facility on the right or bottom edge from running off the map.
                    if (cx >= kMapSize || cy >= kMapSize || d.rows[cy][cx] != '+' || claimed[cx][cy])
                        throw DesignError(at + ": kind " + std::to_string(kind) +
                                          " needs '+' on the cells it covers");
                    claimed[cx][cy] = true;
                    // Each covered cell stores the kind plus 60 times its offset index: for a 2x2
                    // kind 30 that is 90 to the right, 150 below and 210 diagonally, while the
                    // anchor keeps the plain kind.
                    l.tileMap[cx][cy] = static_cast<Byte>(kind + 60 * (dx + 2 * dy));
                }
            l.tileMap[x][y] = static_cast<Byte>(kind);
            // A price below zero takes ten times the kind's level instead: level 3 gives a fee of
            // 30.
            l.tileFee[x][y] =
                static_cast<Byte>(entry->second.price >= 0 ? entry->second.price : 10 * info.level);
            l.anchors.push_back({x, y});
        }
    // A '+' no facility reached, such as one left of any symbol or standing alone, is rejected
    // here.
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x)
            if (d.rows[y][x] == '+' && !claimed[x][y])
                throw DesignError(d.source + ": '+' at (" + std::to_string(x) + ", " + std::to_string(y) +
                                  ") belongs to no facility");
    if (l.tileMap[kEntranceX][kEntranceY] != 1)
        throw DesignError(d.source + ": the gate (8, 15) must be road");
    return l;
}

namespace {

// The rules a park must keep before it trades: roads to the gate, and in a story the stage's levels.
void checkLayout(const ParkDesign& d, const Layout& l) {
    // A scratch state holding the tiles, the design's own mode and story progress 4 is used for
    // the road and level checks.
    GameState s;
    s.tileMap = l.tileMap;
    s.gameMode = static_cast<Byte>(d.mode);
    s.storyProgress = 4;
    for (const Cell& a : l.anchors) {
        const int kind = l.tileMap[a.x][a.y];
        const std::string at = d.source + ": kind " + std::to_string(kind) + " at (" + std::to_string(a.x) +
                               ", " + std::to_string(a.y) + ")";
        if (needsRoad(kind) && roadAccess(s, a.x, a.y, kindInfo(kind).footprint) == 0)
            throw DesignError(at + " has no road to the gate");
        if (isAttraction(kind) && !isLevelAllowed(s, kindInfo(kind).level))
            throw DesignError(at + " is a level the story stage does not allow");
    }
}

// Called only when PARKGEN_TRACE is set, after runMonthStep, so the figures are the month's
// closing ones.
void traceMonth(const ParkDesign& d, const GameState& s) {
    std::fprintf(stderr,
                 "%s month %d: funds %s, customers %d, sales %s / %s / %s, advertising %s, popularity %g, "
                 "area %d, nature %d, toilets %d\n",
                 d.source.c_str(), s.monthsElapsed, s.funds.text().c_str(), s.visitors,
                 s.salesByKind[0].text().c_str(), s.salesByKind[1].text().c_str(),
                 s.salesByKind[2].text().c_str(), s.adCost.text().c_str(), double(s.popularity), s.parkArea,
                 s.natureCount, s.toiletCount);
}

}  // namespace

// Starts in the settings; a line holding only "legend" or "map" switches section and nothing
// switches back, so every setting must come before them.
ParkDesign parseDesign(std::string_view text, const std::string& source) {
    ParkDesign d;
    d.source = source;
    enum class Section { kSettings, kLegend, kMap } section = Section::kSettings;
    int mapRows = 0;
    bool haveName = false;
    std::istringstream in{std::string(text)};
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        const std::string where = source + ":" + std::to_string(lineNo);
        // A ';' anywhere starts a comment, even inside a word; trailing blanks, tabs and CRs are
        // cut too, so files with CRLF endings parse.
        if (const auto c = line.find(';'); c != std::string::npos) line.erase(c);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
            line.pop_back();
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        if (w[0] == "legend" && w.size() == 1) {
            section = Section::kLegend;
            continue;
        }
        if (w[0] == "map" && w.size() == 1) {
            section = Section::kMap;
            continue;
        }
        if (section == Section::kMap) {
            if (mapRows == kMapSize) throw DesignError(where + ": more than 16 map rows");
            // The length is counted in bytes, so a map row is 16 single-byte symbols; a row of 15
            // or 17, or one with a blank, fails.
            if (line.size() != kMapSize || w.size() != 1)
                throw DesignError(where + ": a map row is 16 cells without blanks");
            d.rows[mapRows++] = line;
            continue;
        }
        if (section == Section::kLegend) {
            // A legend line is two words, or four with "price" third; '.' and '+' are kept for the
            // map, and the symbol is one byte.
            if (w[0].size() != 1 || w[0] == "." || w[0] == "+" || (w.size() != 2 && w.size() != 4) ||
                (w.size() == 4 && w[2] != "price"))
                throw DesignError(where + ": a legend line is <symbol> <kind> [price <n>]");
            LegendEntry e;
            e.kind = static_cast<int>(number(w[1], 1, kKindCount, where));
            if (w.size() == 4) e.price = static_cast<int>(number(w[3], 0, 250, where));
            // emplace fails on a symbol already in the legend, so each symbol maps to one kind.
            if (!d.legend.emplace(w[0][0], e).second) throw DesignError(where + ": symbol given twice");
            continue;
        }
        const std::string& key = w[0];
        // one and four check the word count, then read each value through number, so every range
        // error names its line.
        auto one = [&](long long min, long long max) {
            if (w.size() != 2) throw DesignError(where + ": " + key + " takes one value");
            return number(w[1], min, max, where);
        };
        auto four = [&](std::array<int, 4>& out, long long max) {
            if (w.size() != 5) throw DesignError(where + ": " + key + " takes four values");
            for (int i = 0; i < 4; ++i) out[i] = static_cast<int>(number(w[i + 1], 0, max, where));
        };
        if (key == "name") {
            // The name is everything after the keyword with leading blanks removed, so it may hold
            // the keyboard's blank inside it; trailing blanks were already cut with the line.
            d.name = line.substr(line.find("name") + 4);
            d.name.erase(0, d.name.find_first_not_of(" \t"));
            // Each character, decoded from UTF-8, must be one of the name keyboard's; the length
            // limit counts characters, not bytes.
            std::u32string keys = decodeUtf8(kNameKeys);
            for (char32_t c : decodeUtf8(d.name))
                if (keys.find(c) == std::u32string::npos)
                    throw DesignError(where + ": the name keyboard has no such character");
            if (d.name.empty() || charCount(d.name) > kCollectionNameLength)
                throw DesignError(where + ": a name has 1 to 8 characters");
            haveName = true;
        } else if (key == "mode") {
            // Any setting may be given again; the last one wins.
            d.mode = static_cast<int>(one(1, 4));
        } else if (key == "funds") {
            d.funds = Currency::fromYen(one(0, 1'000'000'000'000));
        } else if (key == "endFunds") {
            d.endFunds = Currency::fromYen(one(0, 1'000'000'000'000));
        } else if (key == "trade") {
            d.trade = static_cast<int>(one(1, kLastMonth));
        } else if (key == "fee") {
            d.fee = static_cast<int>(one(0, 3000));
        } else if (key == "staff") {
            four(d.staff, 100);
        } else if (key == "development") {
            // Three values: budget 0..100, invested 0..800 units and months 0..200; buildPark
            // checks them against the months traded.
            if (w.size() != 4) throw DesignError(where + ": development takes budget, invested and months");
            d.devBudget = static_cast<int>(number(w[1], 0, 100, where));
            d.devInvested = static_cast<int>(number(w[2], 0, 800, where));
            d.devMonths = static_cast<int>(number(w[3], 0, 200, where));
        } else if (key == "ads") {
            four(d.ads, 100);
        } else if (key == "seed") {
            d.seed = static_cast<std::uint64_t>(one(0, 1'000'000'000));
        } else {
            throw DesignError(where + ": unknown setting '" + key + "'");
        }
    }
    if (!haveName) throw DesignError(source + ": no name");
    if (mapRows != kMapSize) throw DesignError(source + ": the map needs 16 rows");
    return d;
}

// Lays out and checks the design, trades it month by month through the game's own step from a new
// game, then restores the designed tiles and sets the stated mode, funds and development before
// capturing the state.
SavedPark buildPark(const ParkDesign& d) {
    // Month by month figures on stderr, for tuning a description.
    const bool trace = std::getenv("PARKGEN_TRACE") != nullptr;
    const Layout layout = layOut(d);
    checkLayout(d, layout);

    // The parks are traded by the rules alone: no window, font or sound is needed to make one.
    DeterministicClock clock;
    ScriptedRandom random(clock);
    // The random source is seeded from the design, so two designs differing only in seed can trade
    // differently.
    random.seed(d.seed);
    SilentMonthView view;
    GameState s;
    newGame(s);
    // Trading runs in free build so that no story goal ends the game on the way; the mode is set after.
    s.gameMode = 4;
    s.storyProgress = 4;
    s.slotLabels[3] = d.name;
    s.tileMap = layout.tileMap;
    s.tileFee = layout.tileFee;
    s.funds = d.funds;
    s.admissionFee = static_cast<Short>(d.fee);
    for (int i = 0; i < 4; ++i) s.staffCount[i] = static_cast<Byte>(d.staff[i]);
    // Each month but the first starts by clearing the last month's orders; the ad counts are set
    // again after that, every month.
    for (int month = 1; month <= d.trade; ++month) {
        const Currency before = s.funds;
        if (month > 1) clearMonthOrders(s);
        for (int i = 0; i < 4; ++i) s.adCount[i] = static_cast<Byte>(d.ads[i]);
        const MonthEnd end = runMonthStep(s, random, view);
        if (trace) traceMonth(d, s);
        // A month counts only when the step reports Traded and the counter stands at exactly this
        // month; before holds the funds at the month's start, for the message.
        if (end != MonthEnd::Traded || s.monthsElapsed != month)
            throw DesignError(d.source + ": the park did not get through month " + std::to_string(month) +
                              " (refused, bankrupt or the catastrophe) with " + before.text() + " yen");
    }
    // Back to construction, as the player leaves trading.
    s.uiMode = mode::kMainMenu;
    // The last month's orders are cleared and the development check run once more, as on leaving
    // trading.
    clearMonthOrders(s);
    checkDevelopment(s);

    // An incident may have destroyed facilities; the park is shown as designed.
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y)
            if (s.tileMap[x][y] != layout.tileMap[x][y]) {
                if (trace)
                    std::fprintf(stderr, "%s: cell (%d, %d) rebuilt after an incident\n", d.source.c_str(), x,
                                 y);
                s.tileMap[x][y] = layout.tileMap[x][y];
                s.tileFee[x][y] = layout.tileFee[x][y];
                // Visitors are zeroed only on rebuilt cells; cells that match the layout keep the
                // counts the months left.
                s.tileVisitors[x][y] = 0;
            }
    s.gameMode = static_cast<Byte>(d.mode);
    // endFunds, when given, replaces whatever trading left, so the saved funds need not follow the
    // months.
    if (d.endFunds) s.funds = *d.endFunds;
    // Development as the description states it, so that the park does not depend on how the months count
    // it; the stage is the one the development check gives for these counters.
    if (d.devMonths > d.trade || d.devInvested > 100 * d.devMonths)
        throw DesignError(d.source + ": more development than the months traded allow");
    // Worked for the check above: 4 development months allow at most 400 units, and devMonths may
    // not exceed trade, so 300 units over 3 months in a 2-month trade fails.
    s.devBudget = d.devBudget;
    s.devInvested = d.devInvested;
    s.devMonths = static_cast<Byte>(d.devMonths);
    s.devStage = static_cast<Byte>(developmentStage(d.devInvested, d.devMonths));
    // The stage check runs on the restored tiles, so each designed facility must be unlocked by
    // the stated stage, even one an incident had removed.
    for (const Cell& a : layout.anchors) {
        const int kind = s.tileMap[a.x][a.y];
        if (kindInfo(kind).unlockStage > s.devStage)
            throw DesignError(d.source + ": kind " + std::to_string(kind) + " needs development stage " +
                              std::to_string(kindInfo(kind).unlockStage) + ", the park reached " +
                              std::to_string(s.devStage));
    }
    return capture(s);
}

// Takes only .park files directly in the folder, sorted by path, so the nth file in that order
// becomes Z<n>.DAT and the nth name in the index.
Collection buildCollection(const std::filesystem::path& designFolder) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(designFolder))
        if (e.path().extension() == ".park") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    // The count is stored in one byte, hence 255.
    if (files.size() > 255) throw DesignError("the collection holds at most 255 parks");
    Collection c;
    c.index.count = static_cast<Byte>(files.size());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const ParkDesign d = parseDesign(text, f.filename().string());
        // A failure in reading, trading or encoding any park throws out of the whole collection.
        const auto bytes = encodeSlotFile(buildPark(d));
        if (!bytes) throw DesignError(d.source + ": the park cannot be written as a slot file");
        c.parkFiles.push_back(*bytes);
        // Each name is padded with blanks to kCollectionNameLength characters, counted as
        // characters, so every name takes the same width in the index.
        c.index.names += d.name + std::string(kCollectionNameLength - charCount(d.name), ' ');
    }
    return c;
}

void writeCollection(const Collection& c, const std::filesystem::path& dataFolder) {
    const auto index = encodeCollectionIndex(c.index);
    if (!index) throw DesignError("the park names cannot be written in CP932");
    auto write = [](const std::filesystem::path& p, std::string_view bytes) {
        // Each file goes through writeFileAtomically, and its error text becomes the thrown
        // message.
        if (const WriteStatus w = writeFileAtomically(p, bytes); !w) throw DesignError(w.error);
    };
    // Z0 is the index; the parks follow from Z1 in the collection's order.
    write(dataFolder / "Z0.DAT", *index);
    for (std::size_t i = 0; i < c.parkFiles.size(); ++i) {
        // Built up in place: GCC 12 at -O3 warns falsely about "Z" + std::string.
        std::string name = "Z";
        name += std::to_string(i + 1);
        name += ".DAT";
        write(dataFolder / name, c.parkFiles[i]);
    }
    // Parks of an earlier, longer collection would only confuse.
    for (const auto& e : std::filesystem::directory_iterator(dataFolder)) {
        // Worked: with 3 parks, Z5.DAT and Z12.DAT are removed, while Z0.DAT, Z2.DAT, Z5.BAK and
        // ZA.DAT stay, since a removed name is Z, digits read by from_chars, then exactly ".DAT",
        // with a number above the count.
        const std::string n = e.path().filename().string();
        int i = 0;
        const auto r = std::from_chars(n.data() + 1, n.data() + n.size(), i);
        if (n.size() > 5 && n[0] == 'Z' && r.ec == std::errc() && std::string_view(r.ptr) == ".DAT" &&
            i > static_cast<int>(c.parkFiles.size()))
            std::filesystem::remove(e.path());
    }
}

}  // namespace mirandel::parkgen
