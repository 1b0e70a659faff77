// The note box: one or two lines in yellow on dark blue with the light-green frame of the game's notices,
// across the foot of the map where the park's entrance road leaves it the most room.
#include "ui/note.h"

#include <algorithm>

#include "ui/draw.h"

namespace mirandel {

namespace {

constexpr int kLeft = 30, kRight = 450;  // the box's columns, both included
constexpr int kBottom = 466;
constexpr int kLineHeight = 16;
constexpr int kTicksShown = 30;  // three seconds of the 100 ms timer

void printCentred(Surface& m, int y, std::string_view text) {
    const int room = kRight - kLeft - 8;
    const int x = kLeft + 4 + std::max(0, (room - textWidth(m, text)) / 2);
    printAt(m, x, y, text, kRight - 4);
}

}  // namespace

void showNote(Game& g, std::string_view line, std::string_view secondLine) {
    clearNote(g);
    Surface& m = g.surf.P1;
    DialogState& d = g.dialog;
    d.underNote = keepPicture(m);
    d.underNoteText = m.text;
    d.noteOpen = true;
    d.noteTicks = 0;
    const int lines = secondLine.empty() ? 1 : 2;
    const int top = kBottom - 6 - kLineHeight * lines;
    setFontSize(m, 9);
    fillBox(m, kLeft, top, kRight - kLeft, kBottom - top, kDarkBlue);
    frameBox(m, kLeft, top, kRight - kLeft, kBottom - top, kLightGreen);
    setTextColour(m, kYellow);
    printCentred(m, top + 4, line);
    if (lines == 2) printCentred(m, top + 4 + kLineHeight, secondLine);
    m.text = d.underNoteText;
}

bool clearNote(Game& g) {
    DialogState& d = g.dialog;
    if (!d.noteOpen) return false;
    Surface& m = g.surf.P1;
    restorePicture(m, std::move(d.underNote));
    m.text = d.underNoteText;
    d.underNote = KeptPicture();
    d.noteOpen = false;
    return true;
}

void ageNote(Game& g) {
    if (!g.dialog.noteOpen || ++g.dialog.noteTicks < kTicksShown) return;
    clearNote(g);
    g.pf.frontEnd->present();
}

}  // namespace mirandel
