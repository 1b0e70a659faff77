// Reading the command line: a handful of long options, each at most once in effect.
#include "frontends/common/command_line.h"

#include <charconv>

#include "frontends/common/language.h"

namespace mirandel {

namespace {

// A whole number 1..kMaxScale and nothing else ("2", not "2x", "+2" or " 2").
bool readScale(std::string_view text, int& scale) {
    // from_chars takes no leading whitespace or '+', so " 2" and "+2" fail with an error code. The
    // end check rejects "2x", and the range check rejects "0", "-1" and "9" (kMaxScale is 8). Too
    // many digits give result_out_of_range. The scale is written only on success.
    int v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || text.empty() || v < 1 || v > kMaxScale) return false;
    scale = v;
    return true;
}

// Starts from a fresh LaunchOptions, so options read before the faulty argument are dropped along
// with it.
LaunchOptions refuse(std::string why) {
    LaunchOptions o;
    o.action = LaunchOptions::Action::Refuse;
    o.error = std::move(why);
    return o;
}

}  // namespace

// Arguments are read left to right. A repeated --scale or --lang overwrites the earlier value, so
// "--scale 2 --scale=3" gives 3. --help and --version return at once, so "--help --bogus" prints
// help, while "--bogus --help" is refused.
LaunchOptions parseCommandLine(std::span<const std::string_view> args) {
    LaunchOptions o;
    const std::string badLanguage = "--lang takes a language code such as ja or en";
    const std::string badScale = "--scale takes a whole number from 1 to " + std::to_string(kMaxScale);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--help" || a == "-h") {
            o.action = LaunchOptions::Action::Help;
            return o;
        }
        if (a == "--version") {
            o.action = LaunchOptions::Action::Version;
            return o;
        }
        if (a == "--no-music") {
            o.music = false;
        } else if (a == "--no-sound") {
            o.sound = false;
        } else if (a == "--no-resume") {
            o.resume = false;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--scale") {
            // The separate form takes the next argument as its value whatever it looks like. So
            // "--scale --fullscreen" is refused rather than read as two options. A trailing
            // "--scale" with nothing after it is refused by the size check.
            if (i + 1 == args.size() || !readScale(args[i + 1], o.scale)) return refuse(badScale);
            ++i;
        } else if (a.starts_with("--scale=")) {
            // 8 is the length of "--scale=". A bare "--scale=" leaves empty text, which readScale
            // refuses.
            if (!readScale(a.substr(8), o.scale)) return refuse(badScale);
        } else if (a == "--lang") {
            if (i + 1 == args.size() || !isLanguageCode(args[i + 1])) return refuse(badLanguage);
            // The ++i steps past the consumed code so the loop does not read it as an option.
            o.language = args[++i];
        } else if (a.starts_with("--lang=")) {
            // 7 is the length of "--lang=".
            if (!isLanguageCode(a.substr(7))) return refuse(badLanguage);
            o.language = a.substr(7);
        } else {
            // Anything else is refused, quoted in the error. That includes plain words and
            // single-dash forms other than -h.
            return refuse("unknown option '" + std::string(a) + "'");
        }
    }
    return o;
}

// kMaxScale is spliced in here and in the error text, so the documented range follows the bound
// readScale checks.
std::string usageText(std::string_view program) {
    std::string p(program);
    return "Usage: " + p +
           " [OPTION]...\n"
           "Mirandel, an amusement-park management game (in Japanese or English).\n"
           "It runs in its own folder, $XDG_DATA_HOME/mirandel (by default ~/.local/share/mirandel),\n"
           "where it keeps the saved games and the game being played when the window closes;\n"
           "a DATA or media folder there is used before the shipped one.\n"
           "\n"
           "  --scale N     show the picture N times enlarged (1 to " +
           std::to_string(kMaxScale) +
           ");\n"
           "                by default the largest that fits the screen\n"
           "  --fullscreen  start on the whole screen\n"
           "  --no-music    start with the music off (the M key turns it on and off)\n"
           "  --no-sound    no music and no sound effects\n"
           "  --no-resume   do not offer to continue the game that was closed in the middle\n"
           "                (the game is kept for a later start)\n"
           "  --lang L      the language shown: ja (Japanese) or en (English); by default\n"
           "                the environment's LANGUAGE, LC_ALL, LC_MESSAGES or LANG\n"
           "  --help        print this help and exit\n"
           "  --version     print the version and exit\n"
           "\n"
           "Keys in the game's window:\n"
           "  F1               how to play (any click closes it)\n"
           "  F11, Alt+Enter   whole screen on and off\n"
           "  F12              save a screenshot, at the window's scale, in the game folder's\n"
           "                   screenshots folder\n"
           "  M                music off and on\n"
           "  Ctrl+Q           quit, as closing the window does\n";
}

}  // namespace mirandel
