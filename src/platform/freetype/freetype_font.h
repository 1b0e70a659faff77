// The Japanese font of both front ends: IPA P-Gothic found through fontconfig, rasterised by FreeType.
// Both the window and the replay driver draw with it, so their pictures are identical.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace mirandel {

// Opens the game's proportional Japanese font; throws FatalError when none is installed.
std::unique_ptr<Font> openJapaneseFont();

}  // namespace mirandel
