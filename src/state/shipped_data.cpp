// The program's own location decides: inside the build tree it was compiled in, the source tree's assets;
// anywhere else, share/mirandel beside the bin folder it was installed into.
#include "state/shipped_data.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace mirandel {

namespace fs = std::filesystem;

#ifdef MIRANDEL_SHIPPED_DIR

namespace {

// The browser page carries its shipped files in one fixed folder of its file system.
fs::path findShippedDataDir() {
    return MIRANDEL_SHIPPED_DIR;
}

}  // namespace

#else

namespace {

// The program does not move while it runs; the music asks for its files every month, so the link is
// read once.
const fs::path& programDir() {
    static const fs::path dir = [] {
#ifdef _WIN32
        // Windows has no /proc: the module's own file name, wide, as long as it needs.
        std::wstring name(MAX_PATH, L'\0');
        for (;;) {
            const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
            if (n == 0) return fs::path();
            if (n < name.size()) {
                name.resize(n);
                break;
            }
            name.resize(name.size() * 2);
        }
        return fs::path(name).parent_path().lexically_normal();
#else
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        return ec ? fs::path() : exe.parent_path().lexically_normal();
#endif
    }();
    return dir;
}

bool isWithin(const fs::path& dir, const fs::path& root) {
    const fs::path rel = dir.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}

bool isFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

}  // namespace

namespace {

fs::path findShippedDataDir() {
    const fs::path& dir = programDir();
    const fs::path buildTree = MIRANDEL_BUILD_DIR;
    if (!dir.empty() && isWithin(dir, buildTree.lexically_normal()) && isFolder(MIRANDEL_SOURCE_ASSETS))
        return MIRANDEL_SOURCE_ASSETS;
    if (!dir.empty()) {
        const fs::path installed = (dir / MIRANDEL_DATA_FROM_BIN).lexically_normal();
        if (isFolder(installed)) return installed;
    }
    return {};
}

}  // namespace

#endif

// Looked for once: the program and the files installed with it stay where they are while it runs, and the
// music asks for its files every month.
fs::path shippedDataDir() {
    static const fs::path dir = findShippedDataDir();
    return dir;
}

std::string findShippedFile(std::string_view relative) {
    const fs::path root = shippedDataDir();
    if (root.empty()) return {};
    const fs::path p = root / fs::path(relative);
    std::error_code ec;
    return fs::is_regular_file(p, ec) ? p.string() : std::string();
}

}  // namespace mirandel
