// The program's few command-line options. They only touch how the game is shown and heard; the game
// itself has no settings.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mirandel {

struct LaunchOptions {
    enum class Action { Run, Help, Version, Refuse };

    Action action = Action::Run;
    int scale = 0;            // 1..kMaxScale; 0 lets the screen decide
    bool music = true;        // --no-music: start with the music off (the M key turns it on)
    bool sound = true;        // --no-sound: no sound at all
    bool fullscreen = false;  // --fullscreen: start on the whole screen (F11 and Alt+Enter switch back)
    bool resume = true;       // --no-resume: the title does not offer the game closed in the middle
    std::string language;     // --lang ja|en: the language shown; empty follows the environment
    std::string error;        // Refuse: what is wrong, as one sentence
};

inline constexpr int kMaxScale = 8;

// Reads the arguments after the program's name. --help and --version win over everything after them; the
// first wrong argument refuses the whole line.
LaunchOptions parseCommandLine(std::span<const std::string_view> args);

// What --help prints: the options and the keys.
std::string usageText(std::string_view program);

}  // namespace mirandel
