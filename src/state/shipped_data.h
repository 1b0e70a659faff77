// Where the read-only files shipped with the game are found: the sample parks, the music and the effects.
// A program run from its build tree reads them from the source tree's assets/, so a fresh build needs no
// copying; an installed program reads them from its prefix's share/mirandel.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mirandel {

// The folder holding the shipped files, or an empty path when neither place exists.
std::filesystem::path shippedDataDir();
// The shipped file at a path relative to that folder ("DATA/Z0.DAT", "media/S1.WAV"), or an empty string
// when it is not there.
std::string findShippedFile(std::string_view relative);

}  // namespace mirandel
