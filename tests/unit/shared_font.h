// The game's Japanese font for the tests that draw or measure text: opened once for the whole test program,
// since opening it unpacks bitmap faces.
#pragma once

#include <memory>

#include "frontends/common/freetype_font.h"

namespace mirandel {

inline Font& sharedFont() {
    static const std::unique_ptr<Font> font = openJapaneseFont();
    return *font;
}

}  // namespace mirandel
