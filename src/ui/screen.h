// The shape every screen takes. A screen owns some values of uiMode and answers the presses that reach it
// there: on the side panel after the rules every mode shares (control/panel_dispatch.cpp), on the map once
// the press is known to fall on a cell (control/map_dispatch.cpp). A new screen is one file that defines
// its Screen and one row in control/screen_table.cpp. Presses are hit-tested against tables of
// rectangles, the way the game has always done it: strictly inside, edges excluded.
#pragma once

#include <iterator>
#include <string_view>

#include "ui/game.h"

namespace mirandel {

// A press in the pixels of the surface it fell on; positions may be fractional.
struct Press {
    MouseButton button;
    double x;
    double y;
    bool right() const { return button == MouseButton::Right; }
};

// A rectangle as the game tests it: left < x < right and top < y < bottom. kOpen leaves a side unlimited.
struct Rect {
    double left, top, right, bottom;
    constexpr bool contains(double x, double y) const {
        return x > left && x < right && y > top && y < bottom;
    }
};
constexpr double kOpen = 1e9;

// The first entry of a table whose rect holds the point, or nullptr. Entries pair a rect with whatever a
// press on it does: a function, or the data of a button that all rows of the table treat alike.
template <typename Table>
constexpr auto buttonAt(const Table& table, double x, double y) -> decltype(&*std::begin(table)) {
    for (const auto& b : table)
        if (b.rect.contains(x, y)) return &b;
    return nullptr;
}

struct Screen {
    std::string_view name;
    bool (*owns)(int mode);
    // Either may be empty: presses there do nothing.
    void (*onPanelPress)(Game& g, const Press& p);
    void (*onMapPress)(Game& g, const Press& p, Cell cell);
};

}  // namespace mirandel
