// The window enlarged two and three times: its picture is the game's own picture with every pixel repeated,
// except where text lies, which is drawn again at the window's resolution rather than enlarged.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "game_session.h"
#include "ui/surface.h"

namespace mirandel::testing {
namespace {

// The game's font with every glyph's ink taken away and its advance kept: the game draws the same picture
// with it, only without text.
class InklessFont : public Font {
  public:
    explicit InklessFont(Font& real) : real_(real) {}
    const Glyph& glyph(char32_t c, int pixelSize, FontWeight weight) override {
        const std::uint64_t key = std::uint64_t(c) | std::uint64_t(pixelSize) << 32 |
                                  std::uint64_t(weight == FontWeight::Bold) << 48;
        auto [it, fresh] = blanks_.try_emplace(key);
        if (fresh) it->second.advance = real_.glyph(c, pixelSize, weight).advance;
        return it->second;
    }
    int ascent(int pixelSize) override { return real_.ascent(pixelSize); }
    int lineHeight(int pixelSize) override { return real_.lineHeight(pixelSize); }

  private:
    Font& real_;
    std::unordered_map<std::uint64_t, Glyph> blanks_;
};

// The screens, each reached by the lines before its picture is taken.
struct Step {
    const char* screen;
    const char* lines;
};

constexpr Step kFreeGame[] = {
    {"name keyboard", "press panel left 70 18"},
    {"survey",
     "press panel left 15 240\npress panel left 25 215\nset tileMap 8 14 14\nset tileFee 8 14 10\n"
     "press panel left 70 107\npress panel left 70 132\npress panel left 70 323"},
    {"finance report", "press panel left 70 106\npress panel left 70 348"},
};
constexpr Step kStory[] = {
    {"story dialogue", "press panel left 70 43\npress panel left 15 240\npress panel left 25 215"},
};

// The window's picture of each step, drawn at the scale from the start; without text when inkless.
std::vector<Image> picturesOf(std::span<const Step> steps, int scale, bool inkless) {
    ReplaySession session;
    std::unique_ptr<InklessFont> blank;
    if (inkless) {
        blank = std::make_unique<InklessFont>(*session.game().pf.font);
        Game& g = session.game();
        g.pf.font = g.surf.F1.font = g.surf.P1.font = g.surf.P2.font = blank.get();
    }
    session.setWindowScale(scale);
    std::vector<Image> pictures;
    for (const Step& step : steps) {
        std::istringstream in(step.lines);
        for (std::string line; std::getline(in, line);) EXPECT_TRUE(session.runLine(line)) << line;
        pictures.push_back(scale == 1 ? composeWindow(session.game().surf)
                                      : composeScaledWindow(session.game().surf));
    }
    return pictures;
}

class ScaledTextTest : public GameSessionTest {
  protected:
    void expectTextAloneRedrawn(std::span<const Step> steps) {
        const std::vector<Image> plain = picturesOf(steps, 1, false), bare = picturesOf(steps, 1, true);
        for (int scale : {2, 3}) {
            const std::vector<Image> scaled = picturesOf(steps, scale, false);
            for (std::size_t i = 0; i < steps.size(); ++i) {
                SCOPED_TRACE(std::string(steps[i].screen) + " at " + std::to_string(scale) + "x");
                const Image &one = plain[i], &noText = bare[i], &big = scaled[i];
                ASSERT_EQ(big.w, one.w * scale);
                ASSERT_EQ(big.h, one.h * scale);
                ASSERT_NE(one.px, noText.px) << "the screen shows no text";
                // The text's boxes: every game pixel within a few pixels of the text's ink at 1x, room for
                // glyphs of another face drawn from the same pen positions.
                constexpr int kAround = 3;
                auto nearText = [&](int x, int y) {
                    for (int dy = -kAround; dy <= kAround; ++dy)
                        for (int dx = -kAround; dx <= kAround; ++dx) {
                            const int px = x + dx, py = y + dy;
                            if (px >= 0 && py >= 0 && px < one.w && py < one.h &&
                                one.at(px, py) != noText.at(px, py))
                                return true;
                        }
                    return false;
                };
                int outside = 0, inside = 0;
                for (int y = 0; y < big.h; ++y)
                    for (int x = 0; x < big.w; ++x) {
                        if (big.at(x, y) == one.at(x / scale, y / scale)) continue;
                        (nearText(x / scale, y / scale) ? inside : outside)++;
                    }
                EXPECT_EQ(outside, 0) << "pixels away from text are not the game's pixels enlarged";
                EXPECT_GT(inside, 100) << "the text is enlarged, not drawn at the window's resolution";
            }
        }
    }
};

TEST_F(ScaledTextTest, NameKeyboardSurveyAndFinanceReportRedrawOnlyTheirText) {
    expectTextAloneRedrawn(kFreeGame);
}

TEST_F(ScaledTextTest, TheStoryDialogueRedrawsOnlyItsText) {
    expectTextAloneRedrawn(kStory);
}

}  // namespace
}  // namespace mirandel::testing
