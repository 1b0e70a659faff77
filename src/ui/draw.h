// Drawing primitives: boxes, lines, text at a print position, copies from the sprite surface.
// Every primitive clips at each edge of its target and never wraps.
#pragma once

#include <climits>
#include <span>
#include <string_view>

#include "ui/surface.h"

namespace mirandel {

enum class CopyMode { Copy, Or, And };

// Fills the rectangle with corners (x, y) and (x + w, y + h), both included.
void fillBox(Surface& s, int x, int y, int w, int h, int colour);
// The one-pixel outline of that rectangle.
void frameBox(Surface& s, int x, int y, int w, int h, int colour);
// A one-pixel line from (x, y) to (x + dx, y + dy), both ends included.
void drawLine(Surface& s, int x, int y, int dx, int dy, int colour);

// Moves the print position; nothing is painted.
void setCursor(Surface& s, int x, int y);
void setTextColour(Surface& s, int colour);
void setFontSize(Surface& s, int points);
// Prints transparently at the print position, then moves it to the start of the next line.
// Small text is bold unless that would carry its ink past rightEdge (the last column of its box); nothing is
// painted right of rightEdge.
void printText(Surface& s, std::string_view text, int rightEdge = INT_MAX);
// Prints each character centred in a cell of cellWidth pixels, whatever its own width.
void printInCells(Surface& s, std::string_view text, int cellWidth);
// Sets the print position and prints there: the way nearly every text of the game is placed.
void printAt(Surface& s, int x, int y, std::string_view text, int rightEdge = INT_MAX);
// Translates the text and prints it where the Japanese stands at x, a translation centred on the
// Japanese text's middle instead: for headings and button labels the Japanese centres by its place.
void printInPlaceOf(Surface& s, int x, int y, std::string_view msgid, int rightEdge = INT_MAX);
// Translates the text and prints it at x in Japanese; a translation is centred between left and right,
// the box the Japanese was placed in by hand.
void printCentredIn(Surface& s, int x, int y, std::string_view msgid, int left, int right,
                    int rightEdge = INT_MAX);
// A fixed text at its place: screens print their lists of labels from tables of these.
struct Label {
    int x;
    int y;
    std::string_view text;
};
void printLabels(Surface& s, std::span<const Label> labels);
// Prints the text twice: in the shadow colour at (x + dx, y + dy), then in the front colour at (x, y); in
// cells of cellWidth pixels when it is above 0.
void printWithShadow(Surface& s, int x, int y, std::string_view text, int shadow, int front, int dx, int dy,
                     int cellWidth = 0);
// The fit rule of every box: the text's ink, in the regular weight, ends at or before rightEdge (printText
// cuts off what does not).
bool textFits(Surface& s, int x, std::string_view text, int rightEdge);
// Sees every text printText is asked to print, with its surface, place and right edge: the translations'
// fit test measures the English texts where the game draws them. nullptr stops watching.
class PrintWatcher {
  public:
    virtual ~PrintWatcher() = default;
    virtual void printed(Surface& s, int x, std::string_view text, int rightEdge) = 0;
};
void watchPrints(PrintWatcher* watcher);
// Width in pixels that printText would use for the text at the surface's current size.
int textWidth(Surface& s, std::string_view text);
int pointsToPixels(int points);

// Copies a w x h rectangle of P3 at (sx, sy) to (dx, dy) on dest, plainly or with OR / AND of the pixels.
void copyCell(Surface& dest, const Surface& P3, int dx, int dy, int w, int h, int sx, int sy,
              CopyMode mode = CopyMode::Copy);
// Copies the sw x sh rectangle of the sprite sheet picture at (sx, sy) stretched to dw x dh at (dx, dy).
void paintScaled(Surface& dest, const Image& sheet, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                 int sh);

}  // namespace mirandel
