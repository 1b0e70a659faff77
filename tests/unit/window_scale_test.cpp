// The enlarged window: which scale a screen gets, where the picture sits when the window manager sizes the
// window, and that a press and a painted pixel agree on which game pixel lies under each window pixel.
#include "frontends/common/window_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mirandel {
namespace {

// Every expected number in these tests derives from this size: 2x needs a 1330 by 1004 picture and
// 3x a 1995 by 1506 one.
constexpr int kW = 665, kH = 502;  // the game's client area

// A scale s fits when s times the picture plus the frame allowance fits the usable area both ways,
// at most maxScale, and never below 1. For example, 1920 by 1080 takes 2x because 3 × 502 = 1506
// rows exceed 1080.
TEST(WindowScale, TheScreenGetsTheLargestScaleThatFitsWithItsFrame) {
    struct Case {
        const char* screen;
        int usableW, usableH, maxScale, scale;
    };
    const Case cases[] = {
        {"the window tests' 1024 x 768", 1024, 768, 8, 1},
        {"full HD without panels", 1920, 1080, 8, 2},
        {"full HD under a 44-pixel panel", 1920, 1036, 8, 2},
        {"full HD, one pixel short of room for the frame", 1920, 2 * kH + kFrameAllowanceH - 1, 8, 1},
        {"full HD, one pixel short in width", 2 * kW + kFrameAllowanceW - 1, 1080, 8, 1},
        {"2560 x 1440: the height stops at 2", 2560, 1440, 8, 2},
        {"4K", 3840, 2160, 8, 4},
        {"4K, capped", 3840, 2160, 3, 3},
        {"smaller than the picture", 640, 480, 8, 1},
        {"nothing known", 0, 0, 8, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaleForScreen(kW, kH, c.usableW, c.usableH, c.maxScale), c.scale) << c.screen;
}

TEST(WindowScale, ThePictureStaysCentredAtTheLargestScaleThatFits) {
    struct Case {
        const char* window;
        int w, h;
        PictureView view;
    };
    // fitPicture takes the largest scale whose picture fits the window, at least 1, and centres it
    // with half the spare room, rounded down. For 1500 by 1100 at 2x, x = (1500 − 1330) / 2 = 85
    // and y = (1100 − 1004) / 2 = 48. When the window is narrower, the spare room is negative and
    // rounds down too: kW − 11 gives −11 / 2 = −6, so one more column is cut on the left than on
    // the right.
    const Case cases[] = {
        {"exactly 1x", kW, kH, {1, 0, 0}},
        {"exactly 2x", 2 * kW, 2 * kH, {2, 0, 0}},
        {"2x with room to spare, odd on one side", 1500, 1100, {2, 85, 48}},
        {"wide but short: the height decides", 3000, 1100, {2, 835, 48}},
        {"one pixel short of 3x", 3 * kW - 1, 3 * kH, {2, 332, 251}},
        {"3x", 3 * kW, 3 * kH, {3, 0, 0}},
        {"narrower than the picture: cut evenly", kW - 11, kH, {1, -6, 0}},
        {"smaller both ways", 600, 400, {1, -33, -51}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const PictureView v = fitPicture(kW, kH, c.w, c.h);
        EXPECT_EQ(v.scale, c.view.scale);
        EXPECT_EQ(v.x, c.view.x);
        EXPECT_EQ(v.y, c.view.y);
    }
}

TEST(WindowScale, APressFindsTheGamePixelUnderItOrNothingInTheBorder) {
    struct Case {
        const char* where;
        PictureView view;
        int x, y;
        bool inPicture;
        int gx, gy;
    };
    // A press maps back as (x − view.x) / scale in each direction, rounded down, and lands on
    // nothing outside 0 to kW − 1 or 0 to kH − 1. For example, 499 at 2x is game pixel 249, and
    // window 0 under view.x −6 is game pixel 6.
    const Case cases[] = {
        {"1x, first pixel", {1, 0, 0}, 0, 0, true, 0, 0},
        {"1x, last pixel", {1, 0, 0}, kW - 1, kH - 1, true, kW - 1, kH - 1},
        {"1x, just outside", {1, 0, 0}, kW, 0, false, 0, 0},
        {"2x, both window pixels of game pixel 249", {2, 0, 0}, 499, 991, true, 249, 495},
        {"2x, the first of game pixel 250", {2, 0, 0}, 500, 990, true, 250, 495},
        {"2x centred, border left", {2, 85, 48}, 84, 500, false, 0, 0},
        {"2x centred, border top", {2, 85, 48}, 500, 47, false, 0, 0},
        {"2x centred, first picture pixel", {2, 85, 48}, 85, 48, true, 0, 0},
        {"2x centred, last picture pixel",
         {2, 85, 48},
         85 + 2 * kW - 1,
         48 + 2 * kH - 1,
         true,
         kW - 1,
         kH - 1},
        {"2x centred, border right", {2, 85, 48}, 85 + 2 * kW, 500, false, 0, 0},
        {"2x centred, border bottom", {2, 85, 48}, 500, 48 + 2 * kH, false, 0, 0},
        {"3x, the middle window pixel of game pixel 1", {3, 0, 0}, 4, 4, true, 1, 1},
        {"cut picture: window pixel 0 is game pixel 6", {1, -6, 0}, 0, 10, true, 6, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::optional<GamePixel> p = gamePixelAt(c.view, kW, kH, c.x, c.y);
        // When the press lands on nothing, only the absence is checked, so the expected gx and gy
        // of border cases are never read.
        ASSERT_EQ(p.has_value(), c.inPicture);
        if (!p) continue;
        EXPECT_EQ(p->x, c.gx);
        EXPECT_EQ(p->y, c.gy);
    }
}

// Every window pixel shows the game pixel a press there would hit, and the border colour where a press hits
// nothing; the padding at the end of each row of the window's memory is left alone.
TEST(WindowScale, EachWindowPixelShowsTheGamePixelAPressThereWouldHit) {
    // The picture holds x in the red byte, y in the green byte and 0x40 in blue, so each of its 35
    // pixels differs from the others and from kBorder, and a wrong pixel cannot pass unnoticed.
    Image picture(7, 5);
    for (int y = 0; y < picture.h; ++y)
        for (int x = 0; x < picture.w; ++x) picture.at(x, y) = 0x010000u * x + 0x0100u * y + 0x40u;
    constexpr std::uint32_t kBorder = 0x202020, kPadding = 0xDEADBEEF;
    struct Case {
        const char* window;
        int w, h;
        PictureView view;
    };
    // The last two views are set by hand rather than by fitPicture, to test negative offsets on
    // both axes and a picture that runs off the right and bottom edges.
    const Case cases[] = {
        {"1x exactly", 7, 5, fitPicture(7, 5, 7, 5)},
        {"2x with an odd border", 17, 12, fitPicture(7, 5, 17, 12)},
        {"3x exactly", 21, 15, fitPicture(7, 5, 21, 15)},
        {"cut at 1x", 4, 3, fitPicture(7, 5, 4, 3)},
        {"2x cut on the left and at the top", 9, 6, {2, -3, -1}},
        {"2x pushed past the right and bottom", 12, 9, {2, 5, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Three extra pixels per row stand for the window memory's row padding; they start as
        // kPadding, so any write past c.w shows up.
        const int pitch = c.w + 3;
        std::vector<std::uint32_t> window(static_cast<std::size_t>(pitch) * c.h, kPadding);
        enlargePicture(picture, c.view, window.data(), c.w, c.h, pitch, kBorder);
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < pitch; ++x) {
                const std::uint32_t got = window[static_cast<std::size_t>(y) * pitch + x];
                if (x >= c.w) {
                    ASSERT_EQ(got, kPadding) << x << ", " << y;
                    continue;
                }
                const std::optional<GamePixel> p = gamePixelAt(c.view, picture.w, picture.h, x, y);
                // The expected colour comes from gamePixelAt itself, so painting and pressing must
                // agree on every window pixel.
                ASSERT_EQ(got, p ? picture.at(p->x, p->y) : kBorder) << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace mirandel
