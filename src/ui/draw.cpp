// The drawing primitives over a surface's kept image.
#include "ui/draw.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "state/text.h"
#include "ui/translate.h"

namespace mirandel {

namespace {
inline void plot(Surface& s, int x, int y, std::uint32_t rgb) {
    if (x < 0 || y < 0 || x >= s.img.w || y >= s.img.h) return;
    s.img.at(x, y) = rgb;
    s.painted(x, y, x, y);
}

inline std::uint32_t blend(std::uint32_t under, std::uint32_t over, int a) {
    auto mix = [&](int shift) {
        int u = (under >> shift) & 0xFF, o = (over >> shift) & 0xFF;
        return static_cast<std::uint32_t>((o * a + u * (255 - a) + 127) / 255) << shift;
    };
    return mix(16) | mix(8) | mix(0);
}
}  // namespace

namespace {
// Fills columns x0..x1 of rows y0..y1 of the picture, all inside it.
void fillRect(Image& img, int x0, int y0, int x1, int y1, std::uint32_t rgb) {
    std::uint32_t* first = &img.at(x0, y0);
    const std::size_t stride = std::size_t(img.w), rows = std::size_t(y1 - y0 + 1);
    if (x0 == x1) {
        // An upright line, a quarter of every cell's outline on the map: one pixel a row.
        for (std::size_t r = 0; r < rows; ++r) first[r * stride] = rgb;
    } else {
        // The first row pixel by pixel, every further row a block copy of it: the figures frame alone is
        // 40,000 pixels every month, and the library's block copy moves many pixels an instruction where a
        // filling loop stores one.
        const std::size_t n = std::size_t(x1 - x0 + 1);
        std::fill_n(first, n, rgb);
        for (std::size_t r = 1; r < rows; ++r) std::memcpy(first + r * stride, first, n * sizeof *first);
    }
}
}  // namespace

void fillBox(Surface& s, int x, int y, int w, int h, int colour) {
    int x0 = std::max(0, std::min(x, x + w)), x1 = std::min(s.img.w - 1, std::max(x, x + w));
    int y0 = std::max(0, std::min(y, y + h)), y1 = std::min(s.img.h - 1, std::max(y, y + h));
    if (x0 > x1) return;
    if (y0 > y1) return;
    const std::uint32_t rgb = paletteRgb(colour);
    fillRect(s.img, x0, y0, x1, y1, rgb);
    s.touch(x0, y0, x1, y1);
    // The scaled picture is filled as it is: cheaper than repeating the pixels just filled.
    const int n = s.scale, top = s.scaledTop;
    if (const int r0 = std::max(y0, top), r1 = std::min(y1, top + s.keptRows() - 1); r0 <= r1)
        fillRect(s.scaled, x0 * n, (r0 - top) * n, (x1 + 1) * n - 1, (r1 - top + 1) * n - 1, rgb);
}

void frameBox(Surface& s, int x, int y, int w, int h, int colour) {
    drawLine(s, x, y, w, 0, colour);
    drawLine(s, x, y + h, w, 0, colour);
    drawLine(s, x, y, 0, h, colour);
    drawLine(s, x + w, y, 0, h, colour);
}

void drawLine(Surface& s, int x, int y, int dx, int dy, int colour) {
    // Straight lines, the only ones the game draws, are boxes one pixel thick.
    if (dx == 0 || dy == 0) return fillBox(s, x, y, dx, dy, colour);
    std::uint32_t rgb = paletteRgb(colour);
    int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0) return plot(s, x, y, rgb);
    for (int i = 0; i <= steps; ++i) {
        // Exact integer interpolation, rounding halves away from the start.
        int px = x + static_cast<int>(std::lround(static_cast<double>(dx) * i / steps));
        int py = y + static_cast<int>(std::lround(static_cast<double>(dy) * i / steps));
        plot(s, px, py, rgb);
    }
}

void setCursor(Surface& s, int x, int y) {
    s.text.x = x;
    s.text.y = y;
}

void setTextColour(Surface& s, int colour) {
    s.text.colour = colour;
}
void setFontSize(Surface& s, int points) {
    s.text.sizePt = points;
}

int pointsToPixels(int points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

namespace {
int widthOf(Surface& s, std::u32string_view text, int px, FontWeight weight) {
    int w = 0;
    for (char32_t c : text) w += s.font->glyph(c, px, weight).advance;
    return w;
}

// The last column that the text's ink reaches when printed from x; x - 1 for a text without ink.
int inkRight(Surface& s, std::u32string_view text, int x, int px, FontWeight weight) {
    int right = x - 1;
    for (char32_t c : text) {
        const Glyph& g = s.font->glyph(c, px, weight);
        if (g.w > 0) right = std::max(right, x + g.left + g.w - 1);
        x += g.advance;
    }
    return right;
}

// Paints a glyph with its bitmap's top-left pixel at (gx, gy), nothing right of column right; returns the
// box of pixels it may have painted, empty when none.
PixelBox paintGlyph(Image& img, const Glyph& g, int gx, int gy, int right, std::uint32_t rgb) {
    // The glyph's rows and columns that land on the picture.
    const int row0 = std::max(0, -gy), row1 = std::min(g.h, img.h - gy);
    const int col0 = std::max(0, -gx), col1 = std::min(g.w, right + 1 - gx);
    for (const Glyph::InkRun& run : g.runs) {
        if (run.row < row0 || run.row >= row1) continue;
        const int from = std::max<int>(col0, run.col), to = std::min<int>(col1, run.col + run.length);
        if (from >= to) continue;
        std::uint32_t* line = &img.px[std::size_t(gy + run.row) * img.w];
        if (run.solid) {
            std::fill(line + gx + from, line + gx + to, rgb);
            continue;
        }
        const std::uint8_t* cover = &g.coverage[std::size_t(run.row) * g.w];
        for (int col = from; col < to; ++col) {
            const int a = cover[col];
            std::uint32_t& dst = line[gx + col];
            dst = a == 255 ? rgb : blend(dst, rgb, a);
        }
    }
    if (row0 >= row1 || col0 >= col1) return {};
    return {gx + col0, gy + row0, gx + col1 - 1, gy + row1 - 1};
}

// Paints the glyphs from the print position, nothing right of column clipRight; a cell width above 0 centres
// each glyph in a cell of that width instead of advancing by the glyph's own width. Then moves the print
// position to the next line. On a scaled surface each glyph is drawn again at the scale's size into the
// scaled picture, from the same pen position scaled and cut at the same column, so that the text starts,
// ends and overlaps exactly where the game's own picture has it.
void printChars(Surface& s, std::u32string_view chars, int px, FontWeight weight, int cellWidth,
                int clipRight) {
    const std::uint32_t rgb = paletteRgb(s.text.colour);
    const int baseline = s.text.y + s.font->ascent(px);
    const int right = std::min(s.img.w - 1, clipRight);
    const int n = s.scale;
    int pen = s.text.x;
    for (char32_t c : chars) {
        const Glyph& g = s.font->glyph(c, px, weight);
        const int shift = cellWidth > 0 ? (cellWidth - g.advance) / 2 : 0;
        const Glyph* big = n > 1 ? &s.font->glyph(c, px * n, weight) : nullptr;
        const int bigY = big ? baseline * n - big->top : 0;
        // The rows of both glyphs are kept at the scale before either is painted: a row of img with text
        // of its own must never show enlarged, nor be enlarged into the band under the sharp glyph.
        if (big && (g.h > 0 || big->h > 0)) {
            const int y0 = std::min(g.h > 0 ? baseline - g.top : INT_MAX, big->h > 0 ? bigY / n : INT_MAX);
            const int y1 = std::max(g.h > 0 ? baseline - g.top + g.h - 1 : INT_MIN,
                                    big->h > 0 ? (bigY + big->h - 1) / n : INT_MIN);
            s.keepScaled(y0, y1);
        }
        const PixelBox box = paintGlyph(s.img, g, pen + shift + g.left, baseline - g.top, right, rgb);
        if (!box.empty()) s.touch(box.x0, box.y0, box.x1, box.y1);
        if (big) {
            const int bigShift = cellWidth > 0 ? (cellWidth * n - big->advance) / 2 : 0;
            const int bandY = s.scaledTop * n;
            const PixelBox bigBox = paintGlyph(s.scaled, *big, pen * n + bigShift + big->left, bigY - bandY,
                                               (right + 1) * n - 1, rgb);
            // The change marks stay in the game's pixels: those the scaled glyph lies on.
            if (!bigBox.empty())
                s.touch(bigBox.x0 / n, (bigBox.y0 + bandY) / n, bigBox.x1 / n, (bigBox.y1 + bandY) / n);
        }
        pen += cellWidth > 0 ? cellWidth : g.advance;
    }
    s.text.x = 0;
    s.text.y += s.font->lineHeight(px);
}
}  // namespace

int textWidth(Surface& s, std::string_view text) {
    const int px = pointsToPixels(s.text.sizePt);
    return widthOf(s, decodeUtf8(text), px,
                   px == Font::kSmallPixels ? FontWeight::Bold : FontWeight::Regular);
}

namespace {
PrintWatcher* printWatcher = nullptr;
}  // namespace

void watchPrints(PrintWatcher* watcher) {
    printWatcher = watcher;
}

bool textFits(Surface& s, int x, std::string_view text, int rightEdge) {
    return inkRight(s, decodeUtf8(text), x, pointsToPixels(s.text.sizePt), FontWeight::Regular) <= rightEdge;
}

void printText(Surface& s, std::string_view text, int rightEdge) {
    if (printWatcher != nullptr) printWatcher->printed(s, s.text.x, text, rightEdge);
    const int px = pointsToPixels(s.text.sizePt);
    const std::u32string chars = decodeUtf8(text);
    // Small text is bold wherever its ink still ends inside its box; a text that bold would carry past the
    // box's edge is drawn in the regular weight instead, and what still does not fit is cut off at the edge.
    const bool bold =
        px == Font::kSmallPixels && inkRight(s, chars, s.text.x, px, FontWeight::Bold) <= rightEdge;
    printChars(s, chars, px, bold ? FontWeight::Bold : FontWeight::Regular, 0, rightEdge);
}

void printAt(Surface& s, int x, int y, std::string_view text, int rightEdge) {
    setCursor(s, x, y);
    printText(s, text, rightEdge);
}

void printInPlaceOf(Surface& s, int x, int y, std::string_view msgid, int rightEdge) {
    const std::string text = tr(msgid);
    if (text != msgid) x += (textWidth(s, msgid) - textWidth(s, text)) / 2;
    printAt(s, x, y, text, rightEdge);
}

void printCentredIn(Surface& s, int x, int y, std::string_view msgid, int left, int right, int rightEdge) {
    const std::string text = tr(msgid);
    if (text != msgid) x = left + (right - left + 1 - textWidth(s, text)) / 2;
    printAt(s, x, y, text, rightEdge);
}

void printLabels(Surface& s, std::span<const Label> labels) {
    // Labels are the screens' fixed texts, each marked for translation where its table stands.
    for (const Label& l : labels) printAt(s, l.x, l.y, tr(l.text));
}

void printInCells(Surface& s, std::string_view text, int cellWidth) {
    const int px = pointsToPixels(s.text.sizePt);
    printChars(s, decodeUtf8(text), px, FontWeight::Regular, cellWidth, INT_MAX);
}

void printWithShadow(Surface& s, int x, int y, std::string_view text, int shadow, int front, int dx, int dy,
                     int cellWidth) {
    auto once = [&](int colour, int px, int py) {
        setTextColour(s, colour);
        setCursor(s, px, py);
        if (cellWidth > 0)
            printInCells(s, text, cellWidth);
        else
            printText(s, text);
    };
    once(shadow, x + dx, y + dy);
    once(front, x, y);
}

namespace {
// Combines a row of source pixels into a row of destination pixels, four at a time where it can: the
// compiler leaves a plain loop of unknown length one pixel a step, and the masked copies are a third of
// every map redraw.
template <typename Op>
void combineRow(std::uint32_t* dst, const std::uint32_t* src, std::size_t n, Op op) {
    using Four = std::uint32_t __attribute__((vector_size(16)));
    std::size_t i = 0;
    // Rows that overlap (a surface copied onto itself) go pixel by pixel, as the plain loop would.
    const auto d = reinterpret_cast<std::uintptr_t>(dst), s = reinterpret_cast<std::uintptr_t>(src);
    const bool apart = d + n * 4 <= s || s + n * 4 <= d;
    for (; apart && i + 4 <= n; i += 4) {
        Four a, b;
        std::memcpy(&a, dst + i, sizeof a);
        std::memcpy(&b, src + i, sizeof b);
        a = op(a, b);
        std::memcpy(dst + i, &a, sizeof a);
    }
    for (; i < n; ++i) dst[i] = op(dst[i], src[i]);
}
}  // namespace

void copyCell(Surface& dest, const Surface& P3, int dx, int dy, int w, int h, int sx, int sy, CopyMode mode) {
    // Clip the rectangle once against both surfaces, then copy whole rows.
    int x0 = std::max({0, -dx, -sx}), y0 = std::max({0, -dy, -sy});
    int x1 = std::min({w, dest.img.w - dx, P3.img.w - sx}),
        y1 = std::min({h, dest.img.h - dy, P3.img.h - sy});
    if (x0 >= x1) return;
    const std::size_t n = std::size_t(x1 - x0);
    // The mode is chosen once, outside the rows, which lets a plain copy be a block move a row: a full map
    // redraw is three times faster so.
    auto eachRow = [&](auto rowOp) {
        for (int y = y0; y < y1; ++y) {
            // Both rows start at their first copied pixel, which lies inside its image.
            const std::uint32_t* src =
                &P3.img.px[std::size_t(sy + y) * std::size_t(P3.img.w) + std::size_t(sx + x0)];
            std::uint32_t* dst =
                &dest.img.px[std::size_t(dy + y) * std::size_t(dest.img.w) + std::size_t(dx + x0)];
            rowOp(dst, src);
        }
    };
    switch (mode) {
        case CopyMode::Copy:
            eachRow([n](std::uint32_t* dst, const std::uint32_t* src) { std::copy_n(src, n, dst); });
            break;
        case CopyMode::Or:
            eachRow([n](std::uint32_t* dst, const std::uint32_t* src) {
                combineRow(dst, src, n, [](auto a, auto b) { return a | b; });
            });
            break;
        case CopyMode::And:
            eachRow([n](std::uint32_t* dst, const std::uint32_t* src) {
                combineRow(dst, src, n, [](auto a, auto b) { return a & b; });
            });
            break;
    }
    if (y0 >= y1) return;
    dest.touch(dx + x0, dy + y0, dx + x1 - 1, dy + y1 - 1);
    if (!dest.keepsScaled()) return;
    // The sprite surface holds no text and keeps no picture at the scale: a plain copy repeats the pixels
    // just copied, and a masked one combines each sprite row, repeated to the scale, with the scaled picture
    // itself, so that text under the rectangle but outside the sprite's shape keeps its own sharp pixels.
    if (mode == CopyMode::Copy) return dest.enlargeBox({dx + x0, dy + y0, dx + x1 - 1, dy + y1 - 1});
    const int k = dest.scale;
    const std::size_t m = n * std::size_t(k);
    thread_local std::vector<std::uint32_t> wide;
    if (wide.size() < m) wide.resize(m);
    for (int y = std::max(y0, dest.scaledTop - dy); y < std::min(y1, dest.scaledTop + dest.keptRows() - dy);
         ++y) {
        const std::uint32_t* src =
            &P3.img.px[std::size_t(sy + y) * std::size_t(P3.img.w) + std::size_t(sx + x0)];
        std::uint32_t* row = wide.data();
        switch (k) {
            case 2:
                for (std::size_t x = 0; x < n; ++x) row[2 * x] = row[2 * x + 1] = src[x];
                break;
            case 3:
                for (std::size_t x = 0; x < n; ++x) row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = src[x];
                break;
            default:
                for (std::size_t x = 0; x < n; ++x) std::fill_n(row + x * std::size_t(k), k, src[x]);
        }
        for (int r = 0; r < k; ++r) {
            std::uint32_t* dst = dest.scaledAt((dx + x0) * k, (dy + y) * k + r);
            if (mode == CopyMode::Or)
                combineRow(dst, row, m, [](auto a, auto b) { return a | b; });
            else
                combineRow(dst, row, m, [](auto a, auto b) { return a & b; });
        }
    }
}

void paintScaled(Surface& dest, const Image& sheet, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                 int sh) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    // The destination columns and rows that land on the surface.
    const int x0 = std::max(0, -dx), x1 = std::min(dw, dest.img.w - dx);
    const int y0 = std::max(0, -dy), y1 = std::min(dh, dest.img.h - dy);
    if (x0 >= x1 || y0 >= y1) return;
    const bool plain = sw == dw && sx + x0 >= 0 && sx + x1 <= sheet.w;
    int touched0 = INT_MAX, touched1 = -1;
    for (int y = y0; y < y1; ++y) {
        const int fy = sy + y * sh / dh;
        if (fy < 0 || fy >= sheet.h) continue;
        const std::uint32_t* src = &sheet.px[std::size_t(fy) * std::size_t(sheet.w)];
        std::uint32_t* dst = &dest.img.px[std::size_t(dy + y) * std::size_t(dest.img.w)];
        if (plain) {
            // An unscaled copy of columns all on the sheet: one block a row.
            std::copy_n(src + sx + x0, std::size_t(x1 - x0), dst + dx + x0);
        } else {
            for (int x = x0; x < x1; ++x)
                if (const int fx = sx + x * sw / dw; fx >= 0 && fx < sheet.w) dst[dx + x] = src[fx];
        }
        touched0 = std::min(touched0, y);
        touched1 = y;
    }
    if (touched1 >= 0) dest.painted(dx + x0, dy + touched0, dx + x1 - 1, dy + touched1);
}

}  // namespace mirandel
