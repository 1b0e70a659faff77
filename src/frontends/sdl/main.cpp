// The program's entry: reads the command line, checks the Japanese font, enters the player's game folder
// and takes it for this game alone, opens the window and the sound, starts the game and runs it until the
// window is closed. Exit codes: 0 after a normal close (also when the window was destroyed from outside),
// for --help and --version, and for a second copy on a folder that a running game holds; 1 when the game
// cannot run at all (no Japanese font, a broken sprite sheet), 2 for a wrong command line, 3 when no window
// can be opened.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "control/entry_points.h"
#include "frontends/common/command_line.h"
#include "frontends/common/freetype_font.h"
#include "frontends/common/game_folder.h"
#include "frontends/common/language.h"
#include "frontends/common/shipped_glyph_font.h"
#include "frontends/sdl/already_running.h"
#include "frontends/sdl/sdl_audio.h"
#include "frontends/sdl/sdl_effects.h"
#include "frontends/sdl/sdl_front_end.h"
#include "frontends/sdl/sdl_music.h"
#include "frontends/sdl/system_random.h"
#include "ui/game.h"
#include "ui/media.h"

namespace {

constexpr int kExitFatal = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoWindow = 3;

int reportNoWindow(const char* why) {
    std::fprintf(stderr, "mirandel: cannot open a window: %s. Is a display available (DISPLAY)?\n", why);
    return kExitNoWindow;
}

// The game reads and writes its files in its working directory: the player's game folder once entered.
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

// Shuts SDL down on every way out of run(), including exceptions. A window lost with its display
// connection is not shut down: every request on it would fail, and the process ends right after.
struct SdlSession {
    SdlSession() = default;
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession() {
        if (!windowLost) SDL_Quit();
    }
    bool windowLost = false;
};

int run(const mirandel::LaunchOptions& options) {
    using namespace mirandel;
    ignoreFileSizeLimitSignal();
#ifdef _WIN32
    // Windows has neither FreeType nor fontconfig here: the text comes from the glyph tables the build
    // wrote from the desktop's font, as the browser page's does.
    std::unique_ptr<Font> font = openShippedGlyphFont();
#else
    // Before any window: without a Japanese font there is nothing to show.
    std::unique_ptr<Font> font = openJapaneseFont(kBitmapFontDir, cacheFolder(SDL_getenv));
    // The game reads the mouse and the M key, never composed text: an empty table of compose sequences spares
    // libX11 reading the locale's own, a good part of the start-up's time.
    setenv("XCOMPOSEFILE", "/dev/null", 1);
    // Nor does it need a session bus, which SDL connects to for input methods and the screen saver. Where
    // there is none, libdbus would start dbus-launch to make one: a fork of the whole program at every
    // start, and a bus daemon left running where that tool is installed.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return reportNoWindow(SDL_GetError());
    SdlSession session;
    if (onlyInvisibleVideo()) return reportNoWindow("no display was found");

    // Wherever the program was started from, the player's files go to the game folder. Without one the game
    // still runs, in the folder it was started in.
    if (const std::string why = enterGameFolder(gameFolder(SDL_getenv)); !why.empty())
        std::fprintf(stderr, "mirandel: %s; the saved games are kept in the current folder\n", why.c_str());
    const std::string dir = currentDirectory();
    // One game per folder, held until the program ends. A second copy reads and writes nothing there.
    const GameFolderLock lock(".");
    if (lock.state() == GameFolderLock::State::kBusy) {
        std::fprintf(stderr, "mirandel: the game is already running in %s\n", dir.c_str());
        session.windowLost = showAlreadyRunning(*font);
        return 0;
    }
    if (lock.state() == GameFolderLock::State::kUnavailable)
        std::fprintf(stderr, "mirandel: %s; nothing keeps a second copy from using the folder\n",
                     lock.why().c_str());
    removeStaleTemporaryFiles(".");

    // A scale asked for that would put the title's buttons off the screen is lowered to what fits.
    int scale = options.scale;
    if (const int fits = largestScaleForScreen(); fits > 0 && scale > fits) {
        std::fprintf(stderr,
                     "mirandel: --scale %d does not fit the screen; the picture is shown %d times enlarged\n",
                     scale, fits);
        scale = fits;
    }
    std::unique_ptr<SdlFrontEnd> frontEnd;
    try {
        frontEnd = std::make_unique<SdlFrontEnd>(scale, options.fullscreen);
    } catch (const WindowError& e) {
        return reportNoWindow(e.what());
    }
    SdlAudio audio;
    // Declared after the output so that they are gone before it closes.
    SdlMusic music(audio);
    music.setAudible(options.music);
    SdlEffects effects(audio);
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
    frontEnd->onMusicKey([&music] {
        music.setAudible(!music.audible());
        return music.audible();
    });
    startUp(game, dir, options.resume ? ResumeAtStart::kOffer : ResumeAtStart::kNotOffered);
    frontEnd->show();
    // The first piece is loaded with the output, in the background, so the first game starts without a wait.
    if (options.sound)
        audio.start(options.music ? std::vector<std::string>{musicPath(dir, false)}
                                  : std::vector<std::string>{});
    frontEnd->run();
    session.windowLost = frontEnd->windowLost();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const mirandel::LaunchOptions options = mirandel::parseCommandLine(args);
    switch (options.action) {
        case mirandel::LaunchOptions::Action::Help:
            std::fputs(mirandel::usageText("mirandel").c_str(), stdout);
            return 0;
        case mirandel::LaunchOptions::Action::Version:
            std::printf("Mirandel %s\n", MIRANDEL_VERSION);
            return 0;
        case mirandel::LaunchOptions::Action::Refuse:
            std::fprintf(stderr, "mirandel: %s\nTry 'mirandel --help' for the options.\n",
                         options.error.c_str());
            return kExitUsage;
        case mirandel::LaunchOptions::Action::Run:
            break;
    }
    mirandel::chooseLanguage(options.language);
    // Whatever goes wrong, the player gets a sentence rather than a crash.
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mirandel: %s\n", e.what());
        return kExitFatal;
    }
}
