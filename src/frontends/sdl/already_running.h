// What a second copy of the game shows when another running game holds the game folder: a small window in
// the game's own style and language, and nothing else touched.
#pragma once

#include "platform/platform.h"

namespace mirandel {

// Shows the message until the player presses a mouse button or a key on it, closes it, or a few seconds
// have passed, so that the program ends promptly even where nobody can close a window (no window
// manager). Returns true when the window was lost (destroyed from outside, or its display connection broke):
// SDL must then not be shut down. Nothing happens, and false is returned, when no window can be opened.
bool showAlreadyRunning(Font& font);

}  // namespace mirandel
