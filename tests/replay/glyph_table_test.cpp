// The browser page's glyph tables: every glyph the game asks for while it draws every text of both
// languages at each scale the page draws at is in the tables, and equals the glyph the window draws.
#include "frontends/common/glyph_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../test_paths.h"
#include "frontends/common/freetype_font.h"
#include "game_session.h"
#include "language_session.h"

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
    TableFont page(writeGlyphTable(*window, kTextSizes, 1, chars));
    for (int scale : {2, 3}) page.addTable(writeGlyphTable(*window, kTextSizes, scale, chars));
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

}  // namespace
}  // namespace mirandel::testing
