// The browser page's glyph tables: every glyph the game asks for while it draws every text of both
// languages at each scale the page draws at is in the tables, and equals the glyph the window draws.
#include "frontends/common/glyph_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "../test_paths.h"
#include "../unit/temp_dir.h"
#include "frontends/common/freetype_font.h"
#include "frontends/common/shipped_glyph_font.h"
#include "game_session.h"
#include "language_session.h"
#include "text_oracles.h"

namespace mirandel::testing {
namespace {

namespace fs = std::filesystem;

// The game's text sizes in pixels (9, 12, 20, 34, 60 and 80 points), as the page's build writes them.
const std::vector<int> kTextSizes{12, 16, 27, 45, 80, 107};

// The files the page's build takes the characters from.
std::vector<fs::path> textSources() {
    const fs::path root = testpaths::sourceDir();
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(root / "src"))
        if (e.is_directory())
            for (const auto& f : fs::directory_iterator(e.path()))
                if (f.path().extension() == ".cpp" || f.path().extension() == ".h") files.push_back(f.path());
    for (const auto& f : fs::directory_iterator(root / "po"))
        if (f.path().extension() == ".po") files.push_back(f.path());
    for (const auto& f : fs::directory_iterator(root / "assets/DATA"))
        if (f.path().extension() == ".DAT") files.push_back(f.path());
    return files;
}

// Passes every question on to the window's font and notes what was asked.
class RecordingFont : public Font {
  public:
    explicit RecordingFont(Font& real) : real_(real) {}
    const Glyph& glyph(char32_t c, int pixelSize, FontWeight weight) override {
        asked.emplace(c, pixelSize, weight);
        return real_.glyph(c, pixelSize, weight);
    }
    int ascent(int pixelSize) override {
        sizes.insert(pixelSize);
        return real_.ascent(pixelSize);
    }
    int lineHeight(int pixelSize) override {
        sizes.insert(pixelSize);
        return real_.lineHeight(pixelSize);
    }
    std::set<std::tuple<char32_t, int, FontWeight>> asked;
    std::set<int> sizes;

  private:
    Font& real_;
};

bool sameGlyph(const Glyph& a, const Glyph& b) {
    return a.left == b.left && a.top == b.top && a.advance == b.advance && a.w == b.w && a.h == b.h &&
           a.coverage == b.coverage && a.borrowed == b.borrowed;
}

class GlyphTableTest : public GameSessionTest {};

TEST_F(GlyphTableTest, EveryGlyphTheGameDrawsIsInThePagesTablesAsTheWindowDrawsIt) {
    LanguageGuard guard;
    std::unique_ptr<Font> window = openJapaneseFont();
    const GlyphCharacters chars = glyphCharactersOf(textSources());
    TableFont page(writeGlyphTable(*window, kTextSizes, 1, chars), 1);
    for (int scale : {2, 3}) page.addTable(writeGlyphTable(*window, kTextSizes, scale, chars), scale);
    std::vector<std::string> missing;
    page.missing = [&](const std::string& what) { missing.push_back(what); };

    std::vector<std::string> languages{"ja"};
    if (!findCatalog(catalogDir(), "en").empty()) languages.push_back("en");
    for (const std::string& lang : languages) {
        ASSERT_EQ(chooseLanguage(lang), lang);
        for (int scale : {1, 2, 3}) {
            SCOPED_TRACE(lang + " at " + std::to_string(scale) + "x");
            ReplaySession session;
            ASSERT_TRUE(session.start());
            Surfaces& surf = session.game().surf;
            surf.setScale(scale);
            Font* own = surf.F1.font;
            RecordingFont recorder(*own);
            for (Surface* s : {&surf.F1, &surf.P1, &surf.P2, &surf.P3}) s->font = &recorder;
            drawEveryText(session.game());
            for (Surface* s : {&surf.F1, &surf.P1, &surf.P2, &surf.P3}) s->font = own;
            EXPECT_TRUE(session.frontEnd().takeFaults().empty());
            EXPECT_GT(recorder.asked.size(), lang == "ja" ? 500u : 150u)
                << "the tour asked for too few glyphs to speak for the tables";
            int wrong = 0;
            for (const auto& [c, px, weight] : recorder.asked) {
                const Glyph& want = window->glyph(c, px, weight);
                if (!sameGlyph(page.glyph(c, px, weight), want) && ++wrong <= 10)
                    ADD_FAILURE() << "U+" << std::hex << std::uint32_t(c) << std::dec << " at " << px << " px"
                                  << (weight == FontWeight::Bold ? " bold" : "")
                                  << " differs from the window's";
            }
            EXPECT_EQ(wrong, 0);
            for (int px : recorder.sizes) {
                EXPECT_EQ(page.ascent(px), window->ascent(px)) << px << " px";
                EXPECT_EQ(page.lineHeight(px), window->lineHeight(px)) << px << " px";
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " glyphs missing, the first: "
                                 << (missing.empty() ? "" : missing.front());
}

// ---- Damaged tables ----

// A font of three characters whose glyphs are easy to tell apart: a blank space, and A and B as boxes of
// half their size's width, B's bold thicker.
class BoxFont : public Font {
  public:
    const Glyph& glyph(char32_t c, int px, FontWeight weight) override {
        Glyph& g = made_[{c, px, weight == FontWeight::Bold && c == U'B'}];
        g.advance = px / 2 + 1;
        if (c == U' ') return g;
        g.w = px / 2;
        g.h = px;
        g.top = px - 2;
        g.coverage.assign(std::size_t(g.w * g.h), 0);
        for (std::size_t i = 0; i < g.coverage.size(); ++i)
            g.coverage[i] = std::uint8_t(c == U'A' ? (i % 3 == 0 ? 255 : 0) : (i * 7 + px) & 0xFF);
        if (weight == FontWeight::Bold && c == U'B') g.coverage[0] = 1;
        return g;
    }
    int ascent(int px) override { return px - 2; }
    int lineHeight(int px) override { return px + 3; }

  private:
    std::map<std::tuple<char32_t, int, bool>, Glyph> made_;
};

const std::vector<int> kBoxSizes{12, 16};

std::string boxTable(int scale, const std::vector<int>& sizes = kBoxSizes) {
    BoxFont font;
    GlyphCharacters chars;
    chars.all = {U' ', U'A', U'B'};
    return writeGlyphTable(font, sizes, scale, chars);
}

void put16(std::string& b, std::size_t at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
void put32(std::string& b, std::size_t at, std::uint32_t v) {
    put16(b, at, int(v & 0xFFFF));
    put16(b, at + 2, int(v >> 16));
}
std::uint32_t get32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

// The layout of a table of kBoxSizes: the header, two sizes, the count, then the index.
constexpr std::size_t kCountAt = 16 + 2 * 6, kIndexAt = kCountAt + 4;

// Every glyph the table names is the font's own, and the font answers for characters it lacks with blanks.
void expectDrawnRight(TableFont& table, int scale) {
    BoxFont font;
    for (int base : kBoxSizes)
        for (char32_t c : {U' ', U'A', U'B'})
            for (FontWeight w : {FontWeight::Regular, FontWeight::Bold}) {
                const int px = base * scale;
                EXPECT_TRUE(sameGlyph(table.glyph(c, px, w), font.glyph(c, px, w)))
                    << "U+" << std::uint32_t(c) << " at " << px;
            }
    EXPECT_EQ(table.ascent(12 * scale), 12 * scale - 2);
    EXPECT_EQ(table.lineHeight(16 * scale), 16 * scale + 3);
}

// The damage found by trying to break the page's tables (a cut download, a stale cache, another scale's
// table, sizes and counts that overflow 32 bits), each refused whole when the table is opened, and a table
// already open left as it was; a sound table is drawn as its font draws.
TEST(GlyphTableReader, RefusesADamagedTableWholeAndDrawsASoundOne) {
    const std::string good = boxTable(1);
    // The second row: A at 12 px (the first is the blank space).
    const std::size_t inkGlyph = get32(good, kIndexAt + 16 + 8);
    const auto with = [&](auto change) {
        std::string b = good;
        change(b);
        return b;
    };
    // A table of one glyph, in as few bytes as the format allows, whose glyph claims the largest box.
    std::string tiny = good.substr(0, kCountAt);
    put32(tiny, 12, 1);
    put16(tiny, 16, 12);
    tiny = tiny.substr(0, 22);
    tiny += std::string(4 + 16 + 18, '\0');
    put32(tiny, 22, 1);
    put32(tiny, 26, 'A');
    put32(tiny, 30, 12);
    put32(tiny, 34, 42);
    put32(tiny, 42, 'A');
    put16(tiny, 46, 12);
    put16(tiny, 56, 0xFFFF);
    put16(tiny, 58, 0xFFFF);
    tiny += std::string(18, '\xff');
    const struct {
        const char* what;
        std::string bytes;
        int scale;
    } cases[] = {
        {"not a table", std::string(200, 'M'), 1},
        {"the previous version", with([](std::string& b) { put32(b, 4, 2); }), 1},
        {"the 3x table served as the 2x one", boxTable(3), 2},
        {"the 2x table served as the 1x one", boxTable(2), 1},
        {"a table without the small size", boxTable(1, {16, 27}), 1},
        {"a size twice", with([](std::string& b) { put16(b, 22, 12); }), 1},
        {"a count of sizes past the table", with([](std::string& b) { put32(b, 12, 0xFFFFFFFFu); }), 1},
        {"a glyph count that wraps in 32 bits", with([](std::string& b) { put32(b, kCountAt, 0x10000001u); }),
         1},
        {"more glyphs than the table holds", with([](std::string& b) { put32(b, kCountAt, 1000); }), 1},
        {"a 65535 x 65535 glyph in a small table", tiny, 1},
        {"a glyph far wider than its size", with([&](std::string& b) { put16(b, inkGlyph + 14, 200); }), 1},
        {"a glyph of width 0 with height", with([&](std::string& b) { put16(b, inkGlyph + 14, 0); }), 1},
        {"a glyph of height 0 with width", with([&](std::string& b) { put16(b, inkGlyph + 16, 0); }), 1},
        {"a glyph of unknown flags", with([&](std::string& b) { b[inkGlyph + 7] = 4; }), 1},
        {"a glyph other than its key", with([&](std::string& b) { put32(b, inkGlyph, 'Z'); }), 1},
        {"an index row pointing past the end",
         with([&](std::string& b) { put32(b, kIndexAt + 8, std::uint32_t(b.size())); }), 1},
        {"an index row pointing into the index", with([&](std::string& b) { put32(b, kIndexAt + 8, 20); }),
         1},
        {"index rows out of order", with([&](std::string& b) {
             std::swap_ranges(b.begin() + kIndexAt, b.begin() + kIndexAt + 16, b.begin() + kIndexAt + 16);
         }),
         1},
        {"a key of a size the table lacks", with([&](std::string& b) { put32(b, kIndexAt + 4, 13); }), 1},
        {"an index row's last word not 0", with([&](std::string& b) { put32(b, kIndexAt + 12, 1); }), 1},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(TableFont(c.bytes, c.scale), std::runtime_error) << c.what;
        EXPECT_EQ(fuzz::checkGlyphTableInput(c.bytes), "") << c.what;
    }
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_THROW(TableFont(good.substr(0, size), 1), std::runtime_error) << "cut at " << size;

    // A sound table at 1x, then another scale's added; a damaged or foreign one added later changes nothing.
    TableFont table(good, 1);
    expectDrawnRight(table, 1);
    const std::size_t glyphs = table.glyphCount();
    for (const auto& [bytes, scale] : std::vector<std::pair<std::string, int>>{
             {boxTable(2).substr(0, 100), 2}, {boxTable(3), 2}, {boxTable(2, {12, 20}), 2}})
        EXPECT_THROW(table.addTable(bytes, scale), std::runtime_error);
    EXPECT_EQ(table.glyphCount(), glyphs);
    EXPECT_FALSE(table.hasSize(24));
    table.addTable(boxTable(2), 2);
    expectDrawnRight(table, 1);
    expectDrawnRight(table, 2);
    EXPECT_EQ(fuzz::checkGlyphTableInput(good), "");
}

// The Windows program's font: the 1x table read at once, a larger scale's the first time text of its sizes
// is asked for; a scale whose table is missing or damaged draws nothing and asks the folder only once; no
// 1x table is an error the program reports before any window opens.
TEST(ShippedGlyphFont, ReadsAScalesTableWhenItsTextIsFirstDrawn) {
    TempDir dir;
    writeBytes(dir / "glyphs.bin", boxTable(1));
    writeBytes(dir / "glyphs-2.bin", boxTable(2));
    writeBytes(dir / "glyphs-3.bin", boxTable(3).substr(0, 100));
    ShippedGlyphFont font(dir.path());
    BoxFont box;
    // Taken away once read: the font must not need the file again.
    fs::remove(dir / "glyphs.bin");
    for (int scale : {1, 2})
        for (int base : kBoxSizes) {
            const int px = base * scale;
            EXPECT_TRUE(
                sameGlyph(font.glyph(U'A', px, FontWeight::Bold), box.glyph(U'A', px, FontWeight::Bold)))
                << px << " px";
            EXPECT_EQ(font.ascent(px), px - 2);
            if (scale == 2) fs::remove(dir / "glyphs-2.bin");
        }
    EXPECT_EQ(font.glyph(U'A', 36, FontWeight::Regular).w, 0) << "a damaged 3x table draws nothing";
    writeBytes(dir / "glyphs-3.bin", boxTable(3));
    EXPECT_EQ(font.glyph(U'B', 48, FontWeight::Regular).w, 0) << "the 3x table is not read again";

    TempDir empty;
    EXPECT_THROW(ShippedGlyphFont{empty.path()}, std::runtime_error);
}

}  // namespace
}  // namespace mirandel::testing
