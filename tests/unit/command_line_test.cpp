// The command line: the options a player may give, and a clear refusal of anything else.
#include "frontends/common/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace mirandel {
namespace {

using Action = LaunchOptions::Action;

// The arguments as a trace shows them: " [--lang] [en]".
std::string argumentsText(const std::vector<std::string_view>& args) {
    // Each argument is bracketed, so an empty argument shows as [] and one with a leading space as
    // [ 2].
    std::string line;
    for (std::string_view a : args) line += " [" + std::string(a) + "]";
    return line;
}

TEST(CommandLine, ReadsEachOptionAndRefusesAnythingElse) {
    struct Case {
        std::vector<std::string_view> args;
        Action action;
        // These defaults are what a plain run gets: scale 0 when none is given, with music, sound
        // and resume on.
        int scale = 0;
        bool music = true;
        bool sound = true;
        bool resume = true;
    };
    // As the cases show, arguments are read in order and the first help, version or bad argument
    // decides. So --no-music --help --bogus is help, but --bogus --help is refused, and --version
    // before --scale 0 is version.
    const Case cases[] = {
        {{}, Action::Run},
        {{"--help"}, Action::Help},
        {{"-h"}, Action::Help},
        {{"--version"}, Action::Version},
        {{"--scale", "2"}, Action::Run, 2},
        {{"--scale=3"}, Action::Run, 3},
        {{"--scale", "1"}, Action::Run, 1},
        {{"--scale", "8"}, Action::Run, 8},
        {{"--no-music"}, Action::Run, 0, false},
        {{"--no-sound"}, Action::Run, 0, true, false},
        {{"--no-sound", "--scale", "2", "--no-music"}, Action::Run, 2, false, false},
        {{"--no-resume"}, Action::Run, 0, true, true, false},
        {{"--no-resume", "--no-music"}, Action::Run, 0, false, true, false},
        {{"--scale", "2", "--scale", "3"}, Action::Run, 3},  // the last one counts
        // Help and version come first, whatever follows.
        {{"--no-music", "--help", "--bogus"}, Action::Help},
        {{"--version", "--scale", "0"}, Action::Version},
        // Refused: unknown options, stray words, and every scale that is not a whole number 1..8.
        {{"--bogus"}, Action::Refuse},
        {{"park.dat"}, Action::Refuse},
        {{"--bogus", "--help"}, Action::Refuse},
        {{"--scale"}, Action::Refuse},
        {{"--scale", "0"}, Action::Refuse},
        {{"--scale", "9"}, Action::Refuse},
        {{"--scale", "-1"}, Action::Refuse},
        {{"--scale", "2x"}, Action::Refuse},
        {{"--scale", " 2"}, Action::Refuse},
        {{"--scale", ""}, Action::Refuse},
        {{"--scale", "99999999999"}, Action::Refuse},
        {{"--scale="}, Action::Refuse},
        {{"--scale", "--no-music"}, Action::Refuse},
        {{"--NO-MUSIC"}, Action::Refuse},
        {{"--no-resume=yes"}, Action::Refuse},
    };
    // A scale must be a whole number from 1 to 8, given as the next argument or after =. A sign, a
    // space, trailing letters, an empty or huge value, or a following option is refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(argumentsText(c.args));
        const LaunchOptions o = parseCommandLine(c.args);
        EXPECT_EQ(o.action, c.action);
        // A refusal must carry a message, and its other fields are not checked.
        if (c.action == Action::Refuse) {
            EXPECT_FALSE(o.error.empty());
            continue;
        }
        // For help and version the option fields are not checked.
        if (c.action != Action::Run) continue;
        EXPECT_EQ(o.scale, c.scale);
        EXPECT_EQ(o.music, c.music);
        EXPECT_EQ(o.sound, c.sound);
        EXPECT_EQ(o.resume, c.resume);
    }
}

TEST(CommandLine, LangTakesALanguageCode) {
    struct Case {
        std::vector<std::string_view> args;
        Action action;
        const char* language;
    };
    // When no --lang is given the language is empty. e and ../en are refused, en_GB.UTF-8 is kept
    // whole, and the last --lang given counts.
    const Case cases[] = {
        {{"--lang", "en"}, Action::Run, "en"},
        {{"--lang=ja"}, Action::Run, "ja"},
        {{"--lang", "en_GB.UTF-8", "--no-music"}, Action::Run, "en_GB.UTF-8"},
        {{"--lang", "ja", "--lang", "en"}, Action::Run, "en"},  // the last one counts
        {{"--no-sound"}, Action::Run, ""},
        {{"--lang"}, Action::Refuse, ""},
        {{"--lang", ""}, Action::Refuse, ""},
        {{"--lang", "--no-music"}, Action::Refuse, ""},
        {{"--lang", "../en"}, Action::Refuse, ""},
        {{"--lang=e"}, Action::Refuse, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(argumentsText(c.args));
        const LaunchOptions o = parseCommandLine(c.args);
        EXPECT_EQ(o.action, c.action);
        EXPECT_EQ(o.language, c.language);
    }
}

TEST(CommandLine, ARefusalNamesTheWrongArgument) {
    const std::vector<std::string_view> args = {"--no-music", "--colour"};
    // The message names the bad argument, not the valid one before it.
    EXPECT_NE(parseCommandLine(args).error.find("--colour"), std::string::npos);
}

TEST(CommandLine, FullscreenIsAnOptionAndTheHelpListsTheKeys) {
    const std::vector<std::string_view> args = {"--fullscreen", "--scale", "2"};
    const LaunchOptions o = parseCommandLine(args);
    EXPECT_EQ(o.action, Action::Run);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.scale, 2);
    EXPECT_FALSE(parseCommandLine({}).fullscreen);
    // The help must name the fullscreen and resume options and the keys; the M entry is matched as
    // printed, with its two spaces.
    const std::string help = usageText("mirandel");
    for (const char* item :
         {"--fullscreen", "--no-resume", "F1", "F11", "Alt+Enter", "F12", "Ctrl+Q", "M  "}) {
        SCOPED_TRACE(item);
        EXPECT_NE(help.find(item), std::string::npos);
    }
}

}  // namespace
}  // namespace mirandel
