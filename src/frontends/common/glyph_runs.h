// The stretches of ink along each row of a glyph's coverage, which text painting walks (Glyph::runs): the
// FreeType font and the browser's glyph table both find them here, so both paint alike.
#pragma once

#include "platform/platform.h"

namespace mirandel {

void findRuns(Glyph& g);

}  // namespace mirandel
