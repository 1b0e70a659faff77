// mirandel-replay [--lang L] SCRIPT: plays a replay script headless in the current directory, in the
// language --lang names or else the environment's.
// Exit codes: 0 finished, 1 the game cannot run or failed, 2 a bad command line or script.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "frontends/common/game_folder.h"
#include "frontends/common/language.h"
#include "frontends/replay/replay.h"
#include "ui/game.h"

int main(int argc, char** argv) {
    std::string language;
    int first = 1;
    if (argc == 4 && std::string_view(argv[1]) == "--lang" && mirandel::isLanguageCode(argv[2])) {
        language = argv[2];
        first = 3;
    }
    if (argc != first + 1) {
        std::cerr << "usage: mirandel-replay [--lang ja|en] SCRIPT\n";
        return 2;
    }
    mirandel::chooseLanguage(language);
    const std::string path = argv[first];
    std::error_code ec;
    // A directory opens like a file but reads as nothing; it would pass for an empty script.
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path, ec)) {
        std::cerr << "mirandel-replay: cannot read script '" << path << "'\n";
        return 2;
    }
    std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        std::cerr << "mirandel-replay: cannot read script '" << path << "'\n";
        return 2;
    }
    // A save past the file-size limit is the game's failed save, not the end of the run.
    mirandel::ignoreFileSizeLimitSignal();
    try {
        return mirandel::runReplay(script, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "mirandel-replay: " << e.what() << "\n";
        return 1;
    }
}
