// Choosing and entering the player's folder.
#include "frontends/common/game_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <system_error>

namespace mirandel {

namespace {

namespace fs = std::filesystem;

// A variable counts only when it holds an absolute path.
fs::path absoluteFrom(const char* value) {
    if (value == nullptr || value[0] != '/') return {};
    return fs::path(value);
}

fs::path homeFolder(const EnvLookup& env) {
    if (fs::path home = absoluteFrom(env("HOME")); !home.empty()) return home;
    const passwd* entry = getpwuid(getuid());
    return entry ? absoluteFrom(entry->pw_dir) : fs::path();
}

}  // namespace

fs::path gameFolder(const EnvLookup& env) {
    fs::path base = absoluteFrom(env("XDG_DATA_HOME"));
    if (base.empty()) {
        const fs::path home = homeFolder(env);
        if (home.empty()) return {};
        base = home / ".local" / "share";
    }
    return (base / "mirandel").lexically_normal();
}

std::string enterGameFolder(const fs::path& folder) {
    if (folder.empty()) return "no home folder is known (HOME is not set)";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return "cannot create " + folder.string() + ": " + ec.message();
    if (!fs::is_directory(folder, ec)) return folder.string() + " is not a folder";
    fs::current_path(folder, ec);
    if (ec) return "cannot enter " + folder.string() + ": " + ec.message();
    return {};
}

}  // namespace mirandel
