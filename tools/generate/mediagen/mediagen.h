// The two halves of the media generator: note text to a Standard MIDI File, and a small synthesis text to
// a 16-bit mono WAV. Both are pure functions of their text, so the committed files can be rebuilt byte for
// byte; a mistake in a source stops the tool with the file name and line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace mediagen {

// "construction.notes:42: bar 3 of flute holds 7/8 of a bar"
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> buildMidi(const std::string& text, const std::string& sourceName);
std::vector<std::uint8_t> buildWav(const std::string& text, const std::string& sourceName);

}  // namespace mediagen
