// Screenshots taken with F12: the game's picture as a PNG file in a folder of the game folder, under a
// name that no earlier screenshot has.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "platform/platform.h"

namespace mirandel {

// The folder of the game folder that screenshots go to.
inline constexpr const char* kScreenshotFolder = "screenshots";

struct ScreenshotResult {
    std::filesystem::path path;  // the file written, when it was
    std::string error;           // otherwise why not

    explicit operator bool() const { return error.empty(); }
};

// Writes the picture into folder, made when missing, as mirandel-YYYYMMDD-HHMMSS.png for the local time
// `when`, or with -2, -3, ... before ".png" when that name is taken: a name is claimed before the picture
// is written, so no screenshot ever replaces another. A picture that cannot be written leaves no file.
ScreenshotResult saveScreenshot(const Image& picture, const std::filesystem::path& folder, std::time_t when);

}  // namespace mirandel
