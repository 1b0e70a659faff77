// The kinds each placement tab starts with, and the development stages that unlock the special kinds.
#include "park/placement_tabs.h"

#include <array>

#include "park/kind_lookup.h"
#include "state/ui_mode.h"

namespace mirandel {

namespace {

// L1..L5, then the others.
constexpr std::array<int, 6> kFirstKinds = {14, 24, 34, 44, 53, 1};

}  // namespace

int firstKindOfTab(int tab) {
    return kFirstKinds[static_cast<std::size_t>(mode::isPlacementTab(tab) ? mode::tabLevel(tab) - 1 : 5)];
}

bool kindUnlocked(const GameState& s, int kind) {
    return s.devStage >= kindInfo(kind).unlockStage;
}

void selectPlacementTab(GameState& s, int tab) {
    s.uiMode = static_cast<Byte>(tab);
    s.selection = static_cast<Byte>(firstKindOfTab(tab));
    lookUpKind(s, s.selection);
}

}  // namespace mirandel
