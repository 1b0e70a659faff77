// The drawing surfaces: F1 (the window's own client area with its frame), P1 (map), P2 (side panel) and
// P3 (the hidden sprite surface). Each keeps its image and, for text, a colour, size and print position;
// the two that hold text, the map and the panel, keep a second image at the window's scale when the window
// is enlarged.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/platform.h"

namespace mirandel {

// The sixteen palette colours the game draws with.
enum Colour : std::uint8_t {
    kBlack = 0,
    kDarkBlue = 1,
    kDarkGreen = 2,
    kDarkCyan = 3,
    kDarkRed = 4,
    kDarkMagenta = 5,
    kOliveBrown = 6,
    kLightGrey = 7,
    kDarkGrey = 8,
    kBlue = 9,
    kLightGreen = 10,
    kCyan = 11,
    kRed = 12,
    kMagenta = 13,
    kYellow = 14,
    kWhite = 15,
};

std::uint32_t paletteRgb(int colour);

struct TextState {
    int colour = kBlack;
    int sizePt = 9;
    int x = 0;  // print position
    int y = 0;
};

// A box of pixels, columns x0..x1 and rows y0..y1 both included; empty when nothing is in it.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;

    bool empty() const { return x1 < x0 || y1 < y0; }
    // Grows to hold the other box as well.
    void add(const PixelBox& o) {
        if (o.empty()) return;
        if (empty()) {
            *this = o;
            return;
        }
        x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0);
        x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
    }
};

struct Surface {
    // The game's own picture, one pixel a game pixel, whatever the window's scale.
    Image img;
    // At a window scale of 2 or more, the picture as the window shows it, scale times the size: whatever is
    // not text is img's pixels repeated, and text is drawn again at that size, so it stays sharp. Only the
    // band of img's rows from scaledTop that text has been drawn in is kept (scaled.h / scale rows, the
    // full width); elsewhere the picture is img's pixels repeated, and is composed so. So scale 1 costs the
    // replay driver and a 1x window nothing, and the title's map, whose only text is the banner, keeps a
    // quarter of its picture at the scale rather than all of it, nor writes the rest twice before showing it.
    Image scaled;
    int scaledTop = 0;
    int scale = 1;
    TextState text;
    Font* font = nullptr;
    // What was drawn since the window last showed the surface, in img's pixels. Every drawing primitive adds
    // the pixels it may have touched, so a timer tick that drew nothing costs no repaint and a repaint copies
    // only this.
    PixelBox changed;
    // Every drawing touches the picture and counts here: a picture whose count is what it was has not been
    // drawn on since.
    std::uint64_t drawings = 0;

    Surface() = default;
    Surface(int w, int h, std::uint32_t fill, Font* f = nullptr)
        : img(w, h, fill), font(f), changed{0, 0, w - 1, h - 1} {}

    // Notes that the pixels of the box (already clipped to the image) were drawn on.
    void touch(int x0, int y0, int x1, int y1) {
        changed.add({x0, y0, x1, y1});
        ++drawings;
    }
    // Notes the box as touch does, and repeats its pixels of img into the scaled picture: every primitive
    // but text draws at 1x and calls this.
    void painted(int x0, int y0, int x1, int y1) {
        touch(x0, y0, x1, y1);
        if (keepsScaled()) enlargeBox({x0, y0, x1, y1});
    }
    // Whether the scaled picture is kept apart from img for any rows, and for img's row y.
    bool keepsScaled() const { return !scaled.px.empty(); }
    bool keepsScaledRow(int y) const { return y >= scaledTop && y < scaledTop + keptRows(); }
    int keptRows() const { return scale > 1 ? scaled.h / scale : 0; }
    // The scaled picture's pixel at (x, y) in the window's pixels, in a kept row.
    std::uint32_t* scaledAt(int x, int y) {
        return &scaled.px[std::size_t(y - scaledTop * scale) * std::size_t(scaled.w) + std::size_t(x)];
    }
    // Keeps the scaled picture for img's rows y0..y1 as well, before text is drawn there: the rows not
    // kept so far start as img's pixels repeated.
    void keepScaled(int y0, int y1);
    // Repeats img's pixels of the box (already clipped to the image) into the kept rows of the scaled
    // picture.
    void enlargeBox(const PixelBox& box);
    // Draws at another scale from now on; the scaled picture is img's pixels repeated until text is drawn.
    void setScale(int n);
    // The picture as the window shows it at the scale, whether kept apart or img's pixels repeated.
    Image scaledPicture() const;
};

// A surface's pictures kept aside and put back whole (the map under the how-to-play page).
struct KeptPicture {
    Image img;
    Image scaled;
    int scaledTop = 0;
};
KeptPicture keepPicture(const Surface& s);
// Puts the pictures back; a scaled picture kept at another scale than the surface's now is made anew from
// img.
void restorePicture(Surface& s, KeptPicture&& kept);

// Client-area layout of the window. Each visible panel has a one-pixel border around its drawing area.
namespace layout {
constexpr int kClientW = 665;
constexpr int kClientH = 502;
constexpr int kMapOuterX = 10, kMapOuterY = 9, kMapOuterW = 482, kMapOuterH = 482;
constexpr int kMapX = 11, kMapY = 10;  // drawing area 480 x 480
constexpr int kPanelOuterX = 502, kPanelOuterY = 9, kPanelOuterW = 150, kPanelOuterH = 482;
constexpr int kPanelX = 502, kPanelY = 10;  // drawing area 150 x 480
constexpr int kMapW = 480, kMapH = 480, kPanelW = 150, kPanelH = 480;
constexpr int kSheetW = 180, kSheetH = 480, kSpriteSurfaceH = 510;
}  // namespace layout

struct Surfaces {
    Surface F1;   // client area: frame and gate icon
    Surface P1;   // map
    Surface P2;   // side panel
    Surface P3;   // sprite sheet and the work strip below it
    Image sheet;  // the sprite sheet picture as loaded, source of scaled copies

    explicit Surfaces(Font* font);
    // The window's scale, which the map and the panel draw at. The frame and the sprite surface hold no text
    // and stay at 1x: their scaled pictures would only repeat their pixels, so the frame's are repeated as
    // the window is composed and a sprite's as it is copied, and the start writes neither (at 2x their
    // 6.8 MB were a quarter of the memory the game had touched when its title was shown). The map and the
    // panel keep theirs only for the rows that hold text.
    int scale() const { return P1.scale; }
    void setScale(int n);
};

// The client area as the player sees it: the frame with both panels and their borders on top.
Image composeWindow(const Surfaces& s);
// Composes only the box of the client area into out, which holds the whole client area; the rest of out
// is left as it was.
void composeWindowPart(const Surfaces& s, Image& out, const PixelBox& box);
// At the surfaces' scale, composes the box of the client area (in game pixels) into the window's pixels:
// out is the picture's top-left pixel there, rows pitch pixels apart, with room for the whole client area
// at that scale.
void composeScaledWindowPart(const Surfaces& s, std::uint32_t* out, int pitch, const PixelBox& box);
// The whole client area as the window shows it at the surfaces' scale.
Image composeScaledWindow(const Surfaces& s);
// The part of the client area drawn on since the surfaces were last shown, and the marking of them as shown.
PixelBox changedPart(const Surfaces& s);
void markShown(Surfaces& s);

}  // namespace mirandel
