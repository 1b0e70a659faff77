// The player's own folder, where the game keeps its saved games and progress and which it runs in: the
// installed program's folder is read-only and shared, so nothing of the player's may go there.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace mirandel {

// Looks up an environment variable; nullptr when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// $XDG_DATA_HOME/mirandel, or ~/.local/share/mirandel when XDG_DATA_HOME is unset, empty or relative (the
// base-directory rules ignore a relative one). The home folder is $HOME, or the password database's entry
// when HOME is unset or relative. Empty when no home can be found at all.
std::filesystem::path gameFolder(const EnvLookup& env);

// Creates the game folder (with its parents) when it is missing and makes it the working directory.
// Returns an empty string on success, otherwise why it could not, and then the working directory is
// unchanged.
std::string enterGameFolder(const std::filesystem::path& folder);

}  // namespace mirandel
