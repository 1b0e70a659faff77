// The game in another language: which catalog the environment and --lang choose (a missing or damaged one
// is Japanese), the name keyboard's Latin page and a Latin name kept by the files, the same presses leaving
// the same game and files in Japanese and English, and every English text fitting its box.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../test_paths.h"
#include "../unit/temp_dir.h"
#include "game_session.h"
#include "language_session.h"
#include "save/name_entry.h"
#include "state/text.h"
#include "ui/money_display.h"

namespace mirandel::testing {
namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ---- Choosing the language ----

struct LanguageCase {
    const char* what;
    const char* requested;  // --lang, "" for the environment's choice
    const char* language;   // LANGUAGE, LC_ALL, LC_MESSAGES, LANG ("" unset)
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* chosen;
};

TEST(LanguageChoice, TheOptionThenTheEnvironmentByGettextsOrderAndJapaneseWithoutASoundCatalog) {
    LanguageGuard guard;
    TempDir dir;
    ASSERT_TRUE(compileCatalog(dir.path(), "en", {{"      経営会議", "Meeting"}}));
    // A catalog cut short and one that is not a catalog at all.
    const std::string good = fileText(dir / "en/LC_MESSAGES/mirandel.mo");
    fs::create_directories(dir / "fr/LC_MESSAGES");
    writeBytes(dir / "fr/LC_MESSAGES/mirandel.mo", good.substr(0, good.size() - 12));
    fs::create_directories(dir / "de/LC_MESSAGES");
    writeBytes(dir / "de/LC_MESSAGES/mirandel.mo", std::string(200, '\x5a'));

    const LanguageCase cases[] = {
        {"--lang en", "en", "", "", "", "", "en"},
        {"--lang ja over an English environment", "ja", "en", "", "", "en_US.UTF-8", "ja"},
        {"--lang with territory and codeset", "en_GB.UTF-8", "", "", "", "", "en"},
        {"LANGUAGE in the C locale", "", "en", "C", "", "", "en"},
        {"LANGUAGE's list, the first with a catalog", "", "fr:nl:en", "", "", "", "en"},
        {"LANGUAGE putting Japanese first", "", "ja:en", "", "", "", "ja"},
        {"LANG alone", "", "", "", "", "en_US.UTF-8", "en"},
        {"LC_MESSAGES before LANG", "", "", "", "en_GB.UTF-8", "ja_JP.UTF-8", "en"},
        {"LC_ALL before LC_MESSAGES", "", "", "ja_JP.UTF-8", "en_GB.UTF-8", "", "ja"},
        {"LC_ALL=C before LANG", "", "", "C", "", "en_US.UTF-8", "ja"},
        {"nothing set", "", "", "", "", "", "ja"},
        {"a language without a catalog", "nl", "", "", "", "", "ja"},
        {"a catalog cut short", "fr", "", "", "", "", "ja"},
        {"a file that is no catalog", "de", "", "", "", "", "ja"},
        {"a damaged catalog in LANGUAGE's list", "", "de:en", "", "", "", "en"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.what);
        guard.environment(c.language, c.lcAll, c.lcMessages, c.lang);
        const std::string chosen = chooseLanguage(c.requested, dir.path());
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(tr("      経営会議"), chosen == "en" ? "Meeting" : "      経営会議");
        EXPECT_EQ(tr("資金"), "資金") << "an entry the catalog lacks stays Japanese";
        // Only the game's messages follow the language: numbers are read and written as ever, and the
        // process's locale and environment are left alone, so that the C library's own messages on
        // standard error print whole (a Japanese LANGUAGE forced on a "C" character type printed them as
        // question marks).
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
        EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "C");
        const char* language = std::getenv("LANGUAGE");
        EXPECT_EQ(language == nullptr ? std::string() : std::string(language), c.language);
        for (const char ch : std::string(std::strerror(ENOENT)))
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7F && ch != '?') << std::strerror(ENOENT);
        char number[16];
        std::snprintf(number, sizeof number, "%.2f", 1.5);
        EXPECT_STREQ(number, "1.50");
    }
}

TEST(LanguageChoice, PatternsTakeTheirPiecesInTheTranslationsOrder) {
    LanguageGuard guard;
    TempDir dir;
    ASSERT_TRUE(compileCatalog(dir.path(), "en",
                               {{"< %s の各年ごとのランキング >", "< Rankings of %s by year %% >"}}));
    EXPECT_EQ(trFill("< %s の各年ごとのランキング >", {"ミラ"}), "< ミラ の各年ごとのランキング >");
    ASSERT_EQ(chooseLanguage("en", dir.path()), "en");
    EXPECT_EQ(trFill("< %s の各年ごとのランキング >", {"ミラ"}), "< Rankings of ミラ by year % >");
    EXPECT_EQ(trFill("%s年", {"12"}), "12年");
}

// The replay driver takes --lang before its script, and refuses it without a language.
TEST(LanguageChoice, TheReplayDriverTakesLangBeforeItsScript) {
    TempDir dir;
    writeBytes(dir / "script.txt", "seed 1\nshot panel title.png\n");
    const auto run = [&](const std::string& args) {
        const std::string command = "cd '" + dir.path().string() + "' && '" + testpaths::replayBin() + "' " +
                                    args + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    ASSERT_EQ(run("--lang en script.txt"), 0);
    const std::string english = fileText(dir / "title.png");
    ASSERT_EQ(run("--lang ja script.txt"), 0);
    const std::string japanese = fileText(dir / "title.png");
    ASSERT_EQ(run("script.txt"), 0);
    EXPECT_EQ(fileText(dir / "title.png"), japanese) << "the tests run with LANGUAGE=ja";
    if (!findCatalog(catalogDir(), "en").empty()) {
        EXPECT_NE(english, japanese);
    }
    EXPECT_EQ(run("--lang script.txt"), 2);
    EXPECT_EQ(run("--lang en"), 2);
}

// ---- The name keyboard's Latin page ----

class NameKeyboardTest : public GameSessionTest {
  protected:
    void SetUp() override {
        GameSessionTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(session().start());
        panel(70, 18);  // free build: name entry
        ASSERT_EQ(state().uiMode, mode::kNameEntry);
        effects();
    }
};

struct KeyCase {
    int x, y;
    const char* typed;  // "" for a cell without a key
};

TEST_F(NameKeyboardTest, TheLatinPageTypesTheLetterOfEachCellAndTheKeyTurnsBack) {
    panel(115, 148);
    EXPECT_EQ(effects(), std::vector<int>{1});
    EXPECT_EQ(state().slotLabels[3], "") << "turning the page types nothing";
    const KeyCase cases[] = {
        {11, 236, "A"},  {11, 468, "M"},  {29, 236, "N"}, {45, 468, "Z"},  {47, 236, "a"},
        {63, 468, "m"},  {65, 236, "n"},  {81, 468, "z"}, {83, 236, "0"},  {83, 400, "9"},
        {83, 418, "-"},  {83, 436, "."},  {99, 468, "'"}, {101, 236, "&"}, {101, 254, "!"},
        {117, 310, "#"}, {117, 468, " "}, {119, 236, ""}, {135, 468, ""},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        run("press panel left 110 218");  // 全削除
        effects();
        panel(c.x, c.y);
        EXPECT_EQ(state().slotLabels[3], c.typed);
        EXPECT_EQ(effects(), *c.typed ? std::vector<int>{1} : std::vector<int>{});
    }
    panel(115, 148);
    run("press panel left 110 218");
    panel(11, 236);
    EXPECT_EQ(state().slotLabels[3], "ア") << "the page key turns back to katakana";
}

TEST_F(NameKeyboardTest, TheKeyboardOpensOnKatakanaAgainAndMixesBothPagesInOneName) {
    panel(115, 148);
    panel(11, 236);  // A
    panel(115, 148);
    panel(11, 236);  // ア
    EXPECT_EQ(state().slotLabels[3], "Aア");
    panel(25, 215);  // OK
    ASSERT_EQ(state().uiMode, mode::kMainMenu);
    panel(75, 16);  // the caption: rename
    ASSERT_EQ(state().uiMode, mode::kNameEntry);
    panel(11, 236);
    EXPECT_EQ(state().slotLabels[3], "ア");
}

TEST_F(NameKeyboardTest, ALatinNameComesBackFromTheSlotAndProgressFilesInEitherLanguage) {
    LanguageGuard guard;
    panel(115, 148);
    for (auto [x, y] : {std::pair{11, 236}, {47, 254}, {117, 468}, {83, 254}}) panel(x, y);  // "Ab 1"
    panel(25, 215);
    ASSERT_EQ(state().slotLabels[3], "Ab 1");
    run("press panel left 70 373\npress panel left 70 158");  // save into slot 1
    ASSERT_EQ(state().slotLabels[0], "Ab 1");
    const GameState saved = state();
    EXPECT_FALSE(session().runLine("exit")) << "the run goes on after exit";
    // ASCII is the same bytes in CP932: the label stands in the progress file as typed.
    EXPECT_NE(fileText(dir() / "Y0.DAT").find("\"Ab 1\""), std::string::npos);

    TempDir catalogs;
    ASSERT_TRUE(compileCatalog(catalogs.path(), "en", {{"      自由作成", "Free build"}}));
    for (const char* lang : {"en", "ja"}) {
        SCOPED_TRACE(lang);
        ASSERT_EQ(chooseLanguage(lang, catalogs.path()), lang);
        ReplaySession again;
        ASSERT_TRUE(again.start());
        EXPECT_EQ(again.game().s.slotLabels[0], "Ab 1");
        ASSERT_TRUE(again.runLine("press panel left 70 90"));  // the title's first slot
        EXPECT_EQ(again.game().s.slotLabels[3], "Ab 1");
        EXPECT_EQ(again.game().s.tileMap, saved.tileMap);
        EXPECT_EQ(again.game().s.funds, saved.funds);
    }
}

// ---- The same game in both languages ----

// Every message of the template, translated into a text of its own, so that every text the game draws
// changes with the language.
std::vector<std::pair<std::string, std::string>> everyMessageChanged() {
    const std::string pot = fileText(fs::path(testpaths::sourceDir()) / "po/mirandel.pot");
    std::vector<std::pair<std::string, std::string>> entries;
    const std::regex entry(R"re(\nmsgid ((?:"(?:[^"\\]|\\.)*"\n)+))re");
    const std::regex piece(R"re("((?:[^"\\]|\\.)*)")re");
    for (auto it = std::sregex_iterator(pot.begin(), pot.end(), entry); it != std::sregex_iterator(); ++it) {
        std::string id;
        const std::string block = (*it)[1];
        for (auto p = std::sregex_iterator(block.begin(), block.end(), piece); p != std::sregex_iterator();
             ++p)
            id += (*p)[1];
        std::string unescaped;
        for (std::size_t i = 0; i < id.size(); ++i) {
            if (id[i] == '\\' && i + 1 < id.size()) {
                ++i;
                unescaped += id[i] == 'n' ? '\n' : id[i];
            } else {
                unescaped += id[i];
            }
        }
        if (unescaped.empty()) continue;
        const bool pattern = unescaped.find("%s") != std::string::npos;
        entries.emplace_back(unescaped, "En" + std::to_string(entries.size()) + (pattern ? " %s" : ""));
    }
    return entries;
}

// A game from the title: a park named in both pages' letters, built, met over, traded for a year and a
// half, saved into two slots, dumped and left.
constexpr const char* kGameScript = R"(seed 7
press panel left 70 18
press panel left 15 240
press panel left 115 148
press panel left 11 236
press panel left 25 215
set storyProgress 3
press panel left 75 146
press panel left 110 195
press map left 255 405
press map left 255 435
press panel left 75 106
press panel left 70 298
press panel left 20 171
press panel left 75 106
press panel left 75 105
tick 5
press panel left 75 111
press panel left 75 111
press panel left 75 111
press panel left 75 111
press panel left 75 111
press panel left 75 111
press panel left 75 111
press panel left 75 111
press panel left 75 111
press panel left 75 111
press panel left 75 111
press panel left 75 111
press panel left 75 111
press panel left 75 111
press panel left 75 111
press panel left 75 111
press panel left 75 111
press panel left 75 132
press panel left 70 323
press panel left 75 106
press panel left 70 373
press panel left 70 158
press panel left 70 373
press panel left 70 182
shot window last.png
dump state.json
exit
)";

TEST(SameGameInBothLanguages, TheSamePressesLeaveTheSameStateAndByteIdenticalFiles) {
    LanguageGuard guard;
    TempDir catalogs;
    ASSERT_TRUE(compileCatalog(catalogs.path(), "en", everyMessageChanged()));
    TempDir ja, en;
    const fs::path home = fs::current_path();
    for (auto [lang, dir] : {std::pair<const char*, const TempDir*>{"ja", &ja}, {"en", &en}}) {
        ASSERT_EQ(chooseLanguage(lang, catalogs.path()), lang);
        fs::current_path(dir->path());
        std::ostringstream err;
        const int code = runReplay(kGameScript, err);
        fs::current_path(home);
        ASSERT_EQ(code, 0) << lang << ": " << err.str();
    }
    // The dump names the game's folder, which is each run's own.
    const auto dumped = [](const TempDir& dir) {
        std::string text = fileText(dir / "state.json");
        for (std::size_t at; (at = text.find(dir.path().string())) != std::string::npos;)
            text.replace(at, dir.path().string().size(), "DIR");
        return text;
    };
    EXPECT_EQ(dumped(ja), dumped(en));
    for (const char* file : {"Y0.DAT", "Y1.DAT", "Y2.DAT"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(fs::exists(ja / file));
        EXPECT_EQ(fileText(ja / file), fileText(en / file));
    }
    EXPECT_NE(fileText(ja / "last.png"), fileText(en / "last.png"))
        << "the English game was not drawn in English";
}

// ---- Every English text in its box ----

std::string misfitReport(const std::vector<Misfit>& misfits) {
    std::string report;
    for (const Misfit& m : misfits)
        report += "  \"" + m.msgid + "\" -> \"" + m.text + "\" at x " + std::to_string(m.x) + ", " +
                  std::to_string(m.points) + " pt, box ends at x " + std::to_string(m.boxRight) + "\n";
    return report;
}

class TextFitTest : public GameSessionTest {};

TEST_F(TextFitTest, EveryEnglishEntryFitsItsBoxWhereItIsDrawn) {
    LanguageGuard guard;
    if (findCatalog(catalogDir(), "en").empty()) GTEST_SKIP() << "no English catalog built (po/en.po)";
    ASSERT_EQ(chooseLanguage("en"), "en");
    ASSERT_TRUE(session().start());
    FitChecker fit(game());
    drawEveryText(game());
    EXPECT_TRUE(fit.misfits().empty()) << "English texts wider than their boxes:\n"
                                       << misfitReport(fit.misfits());
    EXPECT_GT(fit.measured().size(), 300u) << "the tour measured too few texts to speak for the catalog";
}

TEST_F(TextFitTest, AnEntryTooLongForItsBoxIsFoundAtItsDrawingSite) {
    LanguageGuard guard;
    TempDir catalogs;
    ASSERT_TRUE(compileCatalog(catalogs.path(), "en",
                               {{"      経営会議", "Management meeting of the board"},
                                {"資金", "Funds"},
                                {"道路", "A road that is far too long a name"},
                                {"恐怖の大王が現れた！", "The Great King of Terror appeared over the park!"},
                                {"< %s年目のランキング >", "< Ranking, year %s >"}}));
    ASSERT_EQ(chooseLanguage("en", catalogs.path()), "en");
    ASSERT_TRUE(session().start());
    FitChecker fit(game());
    drawEveryText(game());
    std::set<std::string> misfit;
    for (const Misfit& m : fit.misfits()) misfit.insert(m.msgid);
    EXPECT_EQ(misfit, (std::set<std::string>{"      経営会議", "道路", "恐怖の大王が現れた！"}))
        << misfitReport(fit.misfits());
    for (const char* fits : {"資金", "< %s年目のランキング >"})
        EXPECT_TRUE(fit.measured().count(fits)) << fits;
}

// The messages of the template that the front ends' programs say themselves, outside the game's drawing:
// the window's program before any game, the page about the player's files beside its canvas. Each is an
// entry whose references all lie under src/frontends/.
std::set<std::string> frontEndMessages() {
    const std::string pot = fileText(fs::path(testpaths::sourceDir()) / "po/mirandel.pot");
    std::set<std::string> out;
    const std::regex entry(R"re(\n#: ([^\n]*)\n(?:#[^\n]*\n)*msgid ((?:"(?:[^"\\]|\\.)*"\n)+))re");
    const std::regex piece(R"re("((?:[^"\\]|\\.)*)")re");
    for (auto it = std::sregex_iterator(pot.begin(), pot.end(), entry); it != std::sregex_iterator(); ++it) {
        std::istringstream refs((*it)[1].str());
        bool frontEnd = true;
        for (std::string ref; refs >> ref;) frontEnd = frontEnd && ref.rfind("src/frontends/", 0) == 0;
        if (!frontEnd) continue;
        std::string id;
        const std::string block = (*it)[2];
        for (auto p = std::sregex_iterator(block.begin(), block.end(), piece); p != std::sregex_iterator();
             ++p)
            id += (*p)[1];
        out.insert(id);
    }
    return out;
}

// The tour reaches every message: with a catalog that changes them all, each is measured at least once.
// The exceptions are said by the front ends' programs alone (frontEndMessages), and one is a setting of
// the language that is never drawn (the name keyboard's first page).
TEST_F(TextFitTest, TheTourDrawsEveryMessageAtItsSite) {
    LanguageGuard guard;
    TempDir catalogs;
    const auto entries = everyMessageChanged();
    ASSERT_TRUE(compileCatalog(catalogs.path(), "en", entries));
    ASSERT_EQ(chooseLanguage("en", catalogs.path()), "en");
    ASSERT_TRUE(session().start());
    FitChecker fit(game());
    drawEveryText(game());
    const std::set<std::string> outside = frontEndMessages();
    EXPECT_TRUE(outside.count("ミランデルはすでに起動しています。"));
    std::string missing;
    for (const auto& [id, text] : entries)
        if (!fit.measured().count(id) && !outside.count(id) && id != "名前入力の最初のページ：カナ")
            missing += "  \"" + id + "\"\n";
    EXPECT_EQ(missing, "");
}

// ---- No Japanese on an English screen ----

// Whether the text holds a character only Japanese writes: kana (full and half width), kanji, or Japanese
// punctuation and brackets.
bool hasJapanese(std::string_view text) {
    for (char32_t c : decodeUtf8(text))
        if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
            (c >= 0xFF61 && c <= 0xFF9F))
            return true;
    return false;
}

// Every text printed while it watches that holds a Japanese character, except the park's name as the
// player typed it and the keys of the keyboard's katakana page, which are the letters a name is typed in.
class JapaneseWatcher : public PrintWatcher {
  public:
    explicit JapaneseWatcher(const GameState& s) : s_(s) {
        for (int n = 1; n <= kNameKeyColumns * kNameKeyRows; ++n)
            keys_.insert(nameKeyCharacter(n, NameKeyPage::kKana));
        watchPrints(this);
    }
    ~JapaneseWatcher() override { watchPrints(nullptr); }
    JapaneseWatcher(const JapaneseWatcher&) = delete;
    JapaneseWatcher& operator=(const JapaneseWatcher&) = delete;
    void typedName(const std::string& name) { typed_.insert(name); }
    void printed(Surface&, int, std::string_view text, int) override {
        const std::string t(text);
        if (!hasJapanese(t) || keys_.count(t) || typed_.count(t)) return;
        found_ += "  \"" + t + "\" (park name \"" + s_.slotLabels[3] + "\")\n";
    }
    const std::string& found() const { return found_; }

  private:
    const GameState& s_;
    std::set<std::string> keys_;
    std::set<std::string> typed_;
    std::string found_;
};

class EnglishScreenTest : public GameSessionTest {
  protected:
    void SetUp() override {
        GameSessionTest::SetUp();
        if (findCatalog(catalogDir(), "en").empty()) GTEST_SKIP() << "no English catalog built (po/en.po)";
        ASSERT_EQ(chooseLanguage("en"), "en");
    }
    LanguageGuard guard_;
};

TEST_F(EnglishScreenTest, EveryTableAndScreenOfTheTourDrawsNoJapanese) {
    ASSERT_TRUE(session().start());
    JapaneseWatcher watcher(game().s);
    watcher.typedName("ABCDEFGH");
    // The tour's park to continue, named in kana and kanji by its player.
    watcher.typedName("ミランデル遊園地");
    drawEveryText(game());
    EXPECT_EQ(watcher.found(), "");
}

// As a player goes: the title with its slots' default labels, a name typed, the save menu, the
// collection and a sample park loaded, saved and shown in the slots, a month that goes bust, and the
// title again, a slot that cannot be read and the park started in its place.
TEST_F(EnglishScreenTest, TheTitleSaveMenuCollectionAndBankruptcyDrawNoJapanese) {
    ASSERT_TRUE(session().start());
    JapaneseWatcher watcher(game().s);
    run(R"(seed 1
press panel left 70 18
press panel left 11 236
press panel left 25 215
press panel left 75 373
press panel left 75 106)");
    ASSERT_EQ(state().uiMode, mode::kMainMenu);
    EXPECT_EQ(state().slotLabels[3], "A") << "the keyboard opens on its Latin page in English";
    run("press window right 265 495\npress window left 191 257");  // the gate icon and yes: the title
    ASSERT_EQ(state().uiMode, mode::kTitle);
    run(R"(press panel right 140 470
press panel left 75 206
press panel left 75 373
press panel left 70 158
press panel left 75 106
set funds -1000000000
press panel left 75 105
tick 5)");
    EXPECT_EQ(state().slotLabels[0], "エキマエランド ") << "slot 1 keeps the sample park's stored name";
    EXPECT_EQ(state().uiMode, mode::kTitle) << "the month went bust";
    std::filesystem::remove("Y2.DAT");
    run("press panel left 70 115");  // slot 2, never saved
    EXPECT_EQ(state().slotLabels[1], "データ なし");
    run("press panel left 70 373");
    EXPECT_EQ(watcher.found(), "");
}

// ---- Sums in English ----

TEST_F(EnglishScreenTest, SumsAndCountsAreGroupedByThousandsAndCarryTheirUnit) {
    struct SumCase {
        std::int64_t raw;  // Currency's raw value, 1/10000 yen
        const char* yen;   // formatYen: a figure, also for counts
        const char* sum;   // formatYenSum
        const char* man;   // formatManYen
    };
    constexpr std::int64_t kYen = Currency::kScale;
    const SumCase cases[] = {
        {0, "0", "0 yen", "0"},
        {9 * kYen, "9", "9 yen", "9 yen"},
        {10 * kYen, "10", "10 yen", "10 yen"},
        {999 * kYen, "999", "999 yen", "999 yen"},
        {1000 * kYen, "1,000", "1,000 yen", "1,000 yen"},
        {9999 * kYen, "9,999", "9,999 yen", "9,999 yen"},
        {10'000 * kYen, "10,000", "10,000 yen", "10k"},
        {10'000'000 * kYen, "10,000,000", "10,000,000 yen", "10,000k"},
        {5'000'100'000 * kYen, "5,000,100,000", "5,000,100,000 yen", "5,000,100k"},
        {48'593'900 * kYen, "48,593,900", "48,593,900 yen", "48,593k"},
        {-5'000'000 * kYen, "-5,000,000", "-5,000,000 yen", "-5,000k"},
        {-1234 * kYen - 5000, "-1,234.5", "-1,234.5 yen", "-1,234.5 yen"},
        {std::numeric_limits<std::int64_t>::max(), "922,337,203,685,477.5807", "922,337,203,685,477.5807 yen",
         "922,337,203,685k"},
        {std::numeric_limits<std::int64_t>::min() + 1, "-922,337,203,685,477.5807",
         "-922,337,203,685,477.5807 yen", "-922,337,203,685k"},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.raw);
        const Currency amount = Currency::fromRaw(c.raw);
        EXPECT_EQ(formatYen(amount), c.yen);
        EXPECT_EQ(formatYenSum(amount), c.sum);
        EXPECT_EQ(formatManYen(amount), c.man);
    }
    const std::pair<long long, const char*> man[] = {{0, "0"}, {12, "120k"}, {1000, "10,000k"}};
    for (auto [figure, text] : man) EXPECT_EQ(formatManCount(figure), text);
    const std::pair<long long, const char*> counts[] = {
        {0, " 0 "}, {999, " 999 "}, {1000, " 1,000 "}, {-32768, "-32,768 "}};
    for (auto [figure, text] : counts) EXPECT_EQ(formatCount(figure), text);
}

// The Japanese is as it always was: 万 groups, and the same figures without units.
TEST(JapaneseSums, AreGroupedBy10000AsBefore) {
    constexpr std::int64_t kYen = Currency::kScale;
    EXPECT_EQ(formatYen(Currency::fromRaw(48'593'900 * kYen)), "4859万3900");
    EXPECT_EQ(formatYenSum(Currency::fromRaw(48'593'900 * kYen)), "4859万3900");
    EXPECT_EQ(formatManYen(Currency::fromRaw(5'000'100'000 * kYen)), "50億0010万");
    EXPECT_EQ(formatManCount(1000), "1000万");
    EXPECT_EQ(formatManCount(0), "0万");
    EXPECT_EQ(formatCount(1000), " 1000 ");
}
}  // namespace
}  // namespace mirandel::testing
