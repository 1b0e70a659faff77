// Naming the park on a screen keyboard of katakana, digits and signs (uiMode 2).
#pragma once

#include "ui/game.h"
#include "ui/screen.h"

namespace mirandel {

// Empties the name and shows the keyboard; called from the title's two start items and by a press on
// the caption in the main menu. Sets uiMode 2.
void openNameEntry(Game& g);
// A side-panel press while the keyboard is shown, in whole pixels.
void nameEntryClick(Game& g, int x, int y);

extern const Screen kNameEntryScreen;

}  // namespace mirandel
