// Claiming a fresh file name with an exclusive create, then writing the PNG into it.
#include "frontends/common/screenshot.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/windows_error.h"
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <system_error>

#include "ui/png.h"

namespace mirandel {

namespace {

namespace fs = std::filesystem;

// Far more than a player takes in one second; past it something is wrong with the folder.
constexpr int kMaxNamesPerSecond = 1000;

// Formats `when` in local time as YYYYMMDD-HHMMSS. It gives "unknown-time" when the conversion
// fails or strftime returns 0 because the text does not fit.
std::string stamp(std::time_t when) {
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &when) != 0) return "unknown-time";
#else
    if (!localtime_r(&when, &local)) return "unknown-time";
#endif
    char text[32];
    return std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local) ? std::string(text) : "unknown-time";
}

}  // namespace

ScreenshotResult saveScreenshot(const Image& picture, const fs::path& folder, std::time_t when) {
    ScreenshotResult out;
    std::error_code ec;
    // create_directories also succeeds when the folder already exists. ec is set only on a real
    // failure, so an existing screenshot folder passes.
    fs::create_directories(folder, ec);
    if (ec) {
        out.error = "cannot create " + folder.string() + ": " + ec.message();
        return out;
    }
    const std::string base = "mirandel-" + stamp(when);
    // The names tried are base.png for n = 1, then base-2.png, base-3.png and so on, up to
    // kMaxNamesPerSecond tries.
    for (int n = 1; n <= kMaxNamesPerSecond; ++n) {
        const fs::path path = folder / (n == 1 ? base + ".png" : base + "-" + std::to_string(n) + ".png");
#ifdef _WIN32
        HANDLE h =
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        // CREATE_NEW fails with ERROR_FILE_EXISTS when the name is taken, so an earlier file is
        // never opened and the next n is tried.
        if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) continue;
        if (h == INVALID_HANDLE_VALUE) {
            out.error = "cannot create " + path.string() + ": " + windowsErrorText(GetLastError());
            return out;
        }
        CloseHandle(h);
#else
        // O_CREAT with O_EXCL creates the file or fails with EEXIST in one step, so two savers can
        // never both claim a name. O_NOFOLLOW also refuses a symbolic link as the last component.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            out.error = "cannot create " + path.string() + ": " + std::strerror(errno);
            return out;
        }
        ::close(fd);
#endif
        // The claiming handle is closed, and writePng reopens the path by name. The empty file
        // keeps the name taken until then.
        if (!writePng(picture, path.string())) {
            // The claimed name is removed, so a failed write leaves no file behind.
            fs::remove(path, ec);
            out.error = "cannot write " + path.string();
            return out;
        }
        out.path = path;
        return out;
    }
    out.error = "no free screenshot name in " + folder.string();
    return out;
}

}  // namespace mirandel
