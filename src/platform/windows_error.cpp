// See windows_error.h.
#ifdef _WIN32
#include "platform/windows_error.h"

#include <windows.h>

namespace mirandel {

std::string windowsErrorText(unsigned long code) {
    char text[256];
    // FormatMessageA returns the count of characters it stored, or 0 on failure, so a failed
    // lookup leaves the string empty.
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                   MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), text, sizeof text, nullptr);
    std::string out(text, n);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == '.')) out.pop_back();
    // The trailing CR LF and period are stripped so the text reads inside a sentence; an empty
    // result falls back to, say, "Windows error 1234".
    return out.empty() ? "Windows error " + std::to_string(code) : out;
}

}  // namespace mirandel
#endif
