// PNG reading and writing for the sprite sheet and for picture dumps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace mirandel {

// Decodes a PNG held in memory into 0x00RRGGBB pixels; throws std::runtime_error on a broken picture.
Image decodePng(const std::uint8_t* data, std::size_t size);
// Writes an RGB PNG; returns false when the file cannot be written.
bool writePng(const Image& img, const std::string& path);

}  // namespace mirandel
