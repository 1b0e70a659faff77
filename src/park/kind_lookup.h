// The kind lookup as construction uses it: the catalogue entry of a kind, remembering its level in
// kindLevel for whoever reads the last looked-up kind.
#pragma once

#include "park/catalogue.h"
#include "ui/game.h"

namespace mirandel {

inline const KindInfo& lookUpKind(Game& g, int kind) {
    const KindInfo& k = kindInfo(kind);
    g.s.kindLevel = static_cast<Byte>(k.level);
    return k;
}

}  // namespace mirandel
