// The program's entry: opens the window, the font and the sound, starts the game and runs it until the
// window is closed. Exit codes: 0 after a normal close, 1 when the game cannot run at all (no Japanese font,
// a broken sprite sheet), 3 when no window can be opened.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/game.h"
#include "control/entry_points.h"
#include "platform/freetype/freetype_font.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_effects.h"
#include "platform/sdl/sdl_front_end.h"
#include "platform/sdl/sdl_music.h"
#include "platform/sdl/system_random.h"

namespace {

constexpr int kExitFatal = 1;
constexpr int kExitNoWindow = 3;

int reportNoWindow(const char* why) {
    std::fprintf(stderr, "mirandel: cannot open a window: %s. Is a display available (DISPLAY)?\n", why);
    return kExitNoWindow;
}

// The game reads and writes its files and finds its media in the directory it was started in.
std::string currentDirectory() {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::current_path(ec);
    return ec ? std::string(".") : dir.string();
}

// With no display at all SDL falls back to drivers that draw into memory: the game would run unseen until
// killed. Those are accepted only when asked for by name.
bool onlyInvisibleVideo() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_getenv("SDL_VIDEODRIVER")) return false;
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// Shuts SDL down on every way out of main, including exceptions.
struct SdlSession {
    SdlSession() = default;
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession() {
        if (audio) mirandel::closeAudio();
        SDL_Quit();
    }
    bool audio = false;
};

int run() {
    using namespace mirandel;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return reportNoWindow(SDL_GetError());
    SdlSession session;
    if (onlyInvisibleVideo()) return reportNoWindow("no display was found");

    std::unique_ptr<SdlFrontEnd> frontEnd;
    try {
        frontEnd = std::make_unique<SdlFrontEnd>();
    } catch (const WindowError& e) {
        return reportNoWindow(e.what());
    }
    std::unique_ptr<Font> font = openJapaneseFont();
    session.audio = openAudio();
    // Declared after the audio session so that they free their sounds before the mixer closes.
    SdlMusic music(session.audio);
    SdlEffects effects(session.audio);
    SystemRandom random;
    SdlClock clock;

    Platform pf;
    pf.frontEnd = frontEnd.get();
    pf.font = font.get();
    pf.music = &music;
    pf.effects = &effects;
    pf.random = &random;
    pf.clock = &clock;

    Game game(pf);
    frontEnd->attach(game);
    startUp(game, currentDirectory());
    frontEnd->show();
    frontEnd->run();
    return 0;
}

}  // namespace

int main(int /*argc*/, char** /*argv*/) {
    // Whatever goes wrong, the player gets a sentence rather than a crash.
    try {
        return run();
    } catch (const mirandel::FatalError& e) {
        std::fprintf(stderr, "mirandel: %s\n", e.what());
        return kExitFatal;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mirandel: %s\n", e.what());
        return kExitFatal;
    }
}
