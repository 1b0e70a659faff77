// The kind lookup as construction uses it: the catalogue entry of a kind, remembering its level in
// kindLevel for whoever reads the last looked-up kind.
#pragma once

#include "park/catalogue.h"
#include "state/game_state.h"

namespace mirandel {

inline const KindInfo& lookUpKind(GameState& s, int kind) {
    const KindInfo& k = kindInfo(kind);
    s.kindLevel = static_cast<Byte>(k.level);
    return k;
}

}  // namespace mirandel
