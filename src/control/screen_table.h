// The table of screens: which screen owns each value of uiMode.
#pragma once

#include <span>

#include "ui/screen.h"

namespace mirandel {

// Every screen, one row each, in no particular order: no two rows own the same mode.
std::span<const Screen* const> screens();
// The screen that owns the mode, or nullptr for a mode that takes no press beyond the shared rules.
const Screen* screenOwning(int mode);

}  // namespace mirandel
