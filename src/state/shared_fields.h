// The two GameState fields that several features share as scratch space, each use behind a name:
//   tileAux   the undo window (its 4 x 4 corner), the inspected anchor (two cells of column 15), and during
//             the business month the table of attraction kinds and then the road distances;
//   pickState the title item that led to name entry or the length of the collection list ([0]), advice
//             paging ([1], [2]), and during the business month its counters ([0..3]).
// The business month clears both at its start, which is why no dialog and no undo outlives a month.
#pragma once

#include <optional>

#include "state/game_state.h"

namespace mirandel {

// The undo window: entry [dy][dx] holds the code of cell (column + dx - 1, row + dy - 1) of the last
// placement's anchor before it was built.
inline Byte& undoWindow(GameState& s, int dx, int dy) {
    return s.tileAux[dx][dy];
}

// The inspected facility's anchor: tileAux (15, 13) holds its row, (15, 14) its column. Whatever else
// wrote those cells since, a value off the map reads back as no anchor at all.
inline void setInspectedAnchor(GameState& s, Cell anchor) {
    s.tileAux[15][13] = static_cast<Byte>(anchor.y);
    s.tileAux[15][14] = static_cast<Byte>(anchor.x);
}
inline std::optional<Cell> inspectedAnchor(const GameState& s) {
    const Cell c{s.tileAux[15][14], s.tileAux[15][13]};
    if (!onMap(c.x, c.y)) return std::nullopt;
    return c;
}

// The business month's table of attraction kinds: entry k counts the attractions of kind k.
inline Byte& kindTally(GameState& s, int kind) {
    return s.tileAux[kind % kMapSize][kind / kMapSize];
}
// The road search's distances: 0 unreached, k the k-th road cell away from the facility searched from.
inline Byte& roadDistance(GameState& s, int x, int y) {
    return s.tileAux[x][y];
}

// Which title item led to name entry; name entry frames it in red.
enum TitleItem : Byte { kFreeBuildItem = 0, kStoryItem = 1 };
inline Byte& titleItem(GameState& s) {
    return s.pickState[0];
}
// The number of entries while the park-data collection list is open.
inline Byte& collectionLength(GameState& s) {
    return s.pickState[0];
}
inline Byte collectionLength(const GameState& s) {
    return s.pickState[0];
}
// The next advice entry that a press on the map shows again while the finance report is open.
inline Byte& adviceToReplay(GameState& s) {
    return s.pickState[1];
}

// The business month's counters: the attractions of levels 5, 4 and 3 found by the census, and the
// facilities left idle (no road, a breakdown) by the facility pass.
inline Byte& attractionsOfLevel(GameState& s, int level) {
    return s.pickState[static_cast<std::size_t>(5 - level)];
}
inline Byte attractionsOfLevel(const GameState& s, int level) {
    return s.pickState[static_cast<std::size_t>(5 - level)];
}
inline Byte& idleCount(GameState& s) {
    return s.pickState[3];
}

}  // namespace mirandel
