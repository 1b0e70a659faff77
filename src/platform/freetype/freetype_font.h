// The Japanese font of both front ends: Shinonome's 12-dot bitmap faces for the panels' small text, IPA
// P-Gothic for larger sizes. Both the window and the replay driver draw with it, so their pictures are
// identical.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace mirandel {

// Opens the game's Japanese font; throws FatalError naming the Debian package of a face that is missing.
std::unique_ptr<Font> openJapaneseFont();

}  // namespace mirandel
