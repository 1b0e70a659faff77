// The Japanese font of both front ends: Shinonome's 12-dot bitmap faces for the panels' small text, IPA
// P-Gothic for larger sizes. Both the window and the replay driver draw with it, so their pictures are
// identical.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/platform.h"

namespace mirandel {

// Where Debian installs X11 bitmap fonts; fontconfig does not index them.
inline constexpr const char* kBitmapFontDir = "/usr/share/fonts/X11/misc";

// Opens the game's Japanese font, its bitmap faces from bitmapFontDir; throws FatalError naming the Debian
// package of a face that is missing or unreadable. With a cacheDir, the compressed faces are unpacked once
// and kept there (unpacked_faces.h), and so are the glyphs drawn, when the font is closed (glyph_store.h):
// a later font takes them from there.
std::unique_ptr<Font> openJapaneseFont(const std::filesystem::path& bitmapFontDir = kBitmapFontDir,
                                       const std::filesystem::path& cacheDir = {});

}  // namespace mirandel
