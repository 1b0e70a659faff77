// What the window repaints: every drawing primitive notes the pixels it drew on, and composing only the
// noted part over the last picture gives the picture composed whole. A pixel drawn but not noted would
// stay stale on the screen until something else was drawn over it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "shared_font.h"
#include "ui/draw.h"

namespace mirandel {
namespace {

class ChangedPartTest : public ::testing::Test {
  protected:
    // Text primitives draw with this font, while a surface made with nullptr serves here only as a
    // copy source.
    Font* const font_ = &sharedFont();
};

// A surface where every pixel differs from its neighbours, so that any drawing changes what it covers.
Surface patterned(int w, int h, Font* font) {
    Surface s(w, h, 0, font);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.img.at(x, y) = 0x10203u * static_cast<std::uint32_t>(x * 7 + y * 13 + 1);
    // Filling the pixels may note them as changed, so the note is cleared to leave only what the
    // drawing under test records.
    s.changed = {};
    return s;
}

TEST_F(ChangedPartTest, EveryPrimitiveNotesThePixelsItDrewOn) {
    // A 60 by 40 source for the cell copies, and an 8 by 6 sheet with a distinct value in every
    // pixel for the scaled copies.
    Surface sprites = patterned(60, 40, nullptr);
    Image sheet(8, 6);
    for (std::size_t i = 0; i < sheet.px.size(); ++i) sheet.px[i] = 0xA0B0C0u + static_cast<std::uint32_t>(i);
    struct Case {
        const char* what;
        std::function<void(Surface&)> draw;
    };
    // The cases cut drawing at every edge, give a negative width and height, draw wholly outside,
    // read past the source, and print text cut by its box or by the surface.
    const Case cases[] = {
        {"box inside", [](Surface& s) { fillBox(s, 3, 4, 5, 6, kRed); }},
        {"box past every edge", [](Surface& s) { fillBox(s, -5, -5, 100, 100, kRed); }},
        {"box drawn backwards", [](Surface& s) { fillBox(s, 20, 15, -6, -4, kRed); }},
        {"box off the surface", [](Surface& s) { fillBox(s, 50, 50, 3, 3, kRed); }},
        {"frame past the right", [](Surface& s) { frameBox(s, 30, 2, 29, 29, kBlue); }},
        {"slanted line leaving the surface", [](Surface& s) { drawLine(s, 2, 20, 60, -30, kYellow); }},
        {"plain copy cut at the top left", [&](Surface& s) { copyCell(s, sprites, -4, -3, 30, 15, 2, 1); }},
        {"OR copy cut at the bottom right",
         [&](Surface& s) { copyCell(s, sprites, 30, 20, 30, 15, 0, 0, CopyMode::Or); }},
        {"AND copy", [&](Surface& s) { copyCell(s, sprites, 5, 5, 10, 10, 30, 20, CopyMode::And); }},
        {"unscaled sheet copy", [&](Surface& s) { paintScaled(s, sheet, 10, 10, 8, 6, 0, 0, 8, 6); }},
        {"doubled sheet copy past the edge",
         [&](Surface& s) { paintScaled(s, sheet, 30, 25, 16, 12, 0, 0, 8, 6); }},
        {"sheet copy reading off the sheet",
         [&](Surface& s) { paintScaled(s, sheet, 0, 0, 8, 6, 4, 3, 8, 6); }},
        {"small text", [](Surface& s) { printAt(s, 2, 2, "営業続行 ABC"); }},
        {"small text cut at its box", [](Surface& s) { printAt(s, 2, 2, "お客様アンケート", 20); }},
        {"large text past the bottom",
         [](Surface& s) {
             setFontSize(s, 20);
             printAt(s, -3, 22, "遊園地");
         }},
        {"text in cells", [](Surface& s) {
             setCursor(s, 1, 5);
             printInCells(s, "１２３", 14);
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh surface for each case, so that one case's note cannot cover another case's
        // pixels.
        Surface s = patterned(40, 30, font_);
        setTextColour(s, kWhite);
        const Image before = s.img;
        c.draw(s);
        int changedPixels = 0;
        for (int y = 0; y < s.img.h; ++y)
            for (int x = 0; x < s.img.w; ++x) {
                if (s.img.at(x, y) == before.at(x, y)) continue;
                ++changedPixels;
                // ASSERT stops at the first stray pixel instead of reporting every one of them.
                ASSERT_TRUE(x >= s.changed.x0 && x <= s.changed.x1 && y >= s.changed.y0 && y <= s.changed.y1)
                    << "pixel " << x << ", " << y << " changed outside the noted part";
            }
        // Noted, but never beyond the surface: the window composes from it.
        if (!s.changed.empty()) {
            // A box past every edge must still be noted only within 0..w-1 and 0..h-1.
            EXPECT_GE(s.changed.x0, 0);
            EXPECT_GE(s.changed.y0, 0);
            EXPECT_LT(s.changed.x1, s.img.w);
            EXPECT_LT(s.changed.y1, s.img.h);
        }
        // The box at (50, 50) lies wholly off the 40 by 30 surface and changes nothing; every
        // other case must change pixels, or the check above would pass on nothing.
        if (std::string(c.what) != "box off the surface") {
            EXPECT_GT(changedPixels, 0);
        }
    }
}

// The front end keeps the last composed picture and composes only the changed part over it.
TEST_F(ChangedPartTest, ComposingTheChangedPartEqualsComposingTheWhole) {
    struct Case {
        const char* what;
        std::function<void(Surfaces&)> draw;
    };
    const Case cases[] = {
        {"nothing", [](Surfaces&) {}},
        {"a map cell", [](Surfaces& s) { fillBox(s.P1, 30, 60, 29, 29, kYellow); }},
        {"the panel's corner", [](Surfaces& s) { fillBox(s.P2, 140, 470, 20, 20, kRed); }},
        {"the frame under the map", [](Surfaces& s) { fillBox(s.F1, 0, 0, 664, 501, kBlue); }},
        {"the frame's gate icon and a map mark",
         [](Surfaces& s) {
             fillBox(s.F1, 250, 489, 29, 12, kRed);
             drawLine(s.P1, 0, 0, 479, 479, kWhite);
         }},
        {"text on the map and the panel", [](Surfaces& s) {
             printAt(s.P1, 470, 2, "営業");
             printAt(s.P2, 2, 2, "営業続行");
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surfaces s(font_);
        // Every surface gets varied values that differ between surfaces, so a pixel composed from
        // the wrong place or left out differs from the whole composition.
        for (Surface* p : {&s.F1, &s.P1, &s.P2})
            for (std::size_t i = 0; i < p->img.px.size(); ++i)
                p->img.px[i] = static_cast<std::uint32_t>(i * 2654435761u);
        Image shown = composeWindow(s);
        // Marking the picture as shown empties the changed part, so the case's drawing alone
        // decides what is composed next.
        markShown(s);
        EXPECT_TRUE(changedPart(s).empty());
        c.draw(s);
        // Only the changed part is composed over the old picture, as the front end does. The
        // result must equal a full composition, so a surface whose note is lost or placed wrongly
        // in window coordinates fails here.
        composeWindowPart(s, shown, changedPart(s));
        const Image whole = composeWindow(s);
        ASSERT_EQ(shown.px, whole.px);
    }
}

}  // namespace
}  // namespace mirandel
