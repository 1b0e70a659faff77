// The SDL window and its event loop. Everything runs on this one thread, one handler at a time, as the
// game expects; presses that arrive while a handler runs wait in SDL's queue until it returns.
#include "frontends/sdl/sdl_front_end.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "frontends/common/command_line.h"
#include "frontends/common/screenshot.h"
#include "platform/prefault.h"
#include "ui/sprite_sheet.h"
#include "ui/surface.h"

namespace mirandel {

namespace {

constexpr std::uint64_t kTickMs = 100;
// Around the picture when the window is larger than it: darker than anything in the frame.
constexpr std::uint32_t kBorderColour = 0x181818;

// The modifiers that make a key a shortcut; Shift and the locks do not count.
constexpr Uint16 kCtrl = 1, kAlt = 2, kGui = 4;

Uint16 shortcutModifiers(Uint16 mod) {
    return static_cast<Uint16>((mod & KMOD_CTRL ? kCtrl : 0) | (mod & KMOD_ALT ? kAlt : 0) |
                               (mod & KMOD_GUI ? kGui : 0));
}

// Each key with exactly the shortcut modifiers it needs: M is M alone, not Ctrl+M of some other program.
struct KeyBinding {
    SDL_Keycode key;
    Uint16 modifiers;
    void (SdlFrontEnd::*action)();
};

// SIGHUP (the terminal or the session gone) closes the game as the close box does; SDL itself turns only
// SIGINT and SIGTERM into a close. The handler only notes it; the loop sees it within one tick.
volatile std::sig_atomic_t hangUp = 0;

extern "C" void noteHangUp(int) {
    hangUp = 1;
}

// A game started under nohup keeps ignoring the signal, as it was asked to.
void closeOnHangUp() {
#ifdef _WIN32
    // Windows has no hang-up: a console closing ends the program through SDL's own quit event.
#else
    struct sigaction old {};
    if (sigaction(SIGHUP, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return;
    struct sigaction sa {};
    sa.sa_handler = &noteHangUp;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGHUP, &sa, nullptr);
#endif
}

}  // namespace

int largestScaleForScreen() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 0;
    return scaleForScreen(layout::kClientW, layout::kClientH, usable.w, usable.h, kMaxScale);
}

SdlFrontEnd::SdlFrontEnd(int scale, bool fullscreen) : startFullscreen_(fullscreen) {
    // The window surface would otherwise be backed by an OpenGL renderer: five times slower to present and
    // nearly 90 MB more memory, for a picture that only ever changes in small steps.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A management game left open should not keep the screen saver away.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (scale <= 0) scale = std::max(1, largestScaleForScreen());
    view_.scale = scale;
    // On the whole screen from the start, the picture is shown at the scale the screen gives it.
    if (SDL_Rect screen; fullscreen && SDL_GetDisplayBounds(0, &screen) == 0)
        view_.scale = fitPicture(layout::kClientW, layout::kClientH, screen.w, screen.h).scale;
    // No SDL_WINDOW_RESIZABLE: the layout is fixed, and without it window managers offer no maximise. One
    // that resizes the window all the same gets the picture centred in it (present()).
    window_ = SDL_CreateWindow("Mirandel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               layout::kClientW * scale, layout::kClientH * scale, SDL_WINDOW_HIDDEN);
    if (!window_) throw WindowError(SDL_GetError());
    guard_ = std::make_unique<X11WindowGuard>(window_);
    SDL_SetEventFilter(&SdlFrontEnd::filterEvents, this);
    closeOnHangUp();
}

SdlFrontEnd::~SdlFrontEnd() {
    SDL_SetEventFilter(nullptr, nullptr);
    if (window_ && !windowLost()) SDL_DestroyWindow(window_);
}

// Close requests (the window's close box, SIGTERM and SIGINT, which SDL turns into SDL_QUIT) are noted here
// and never queued. SDL 2.26 on X11 answers every event queued while it waits by sending a wake-up message
// to the window over a second X connection; for a close, the X server may handle that message only after
// the window is destroyed, and Xlib then ends the program with status 1 (about one close in ten under
// Xvfb). A request that is never queued sends no wake-up; the loop sees the flag within one tick. The
// window's destruction from outside is taken as a close; other window-system events are dropped.
int SDLCALL SdlFrontEnd::filterEvents(void* self, SDL_Event* e) {
    auto* fe = static_cast<SdlFrontEnd*>(self);
    const bool close = e->type == SDL_QUIT ||
                       (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_CLOSE) ||
                       (fe->guard_ && fe->guard_->destroyedBy(*e));
    if (close) fe->closeRequested_ = true;
    return close || e->type == SDL_SYSWMEVENT ? 0 : 1;
}

void SdlFrontEnd::show() {
    setIcon();
    // Asked for before the window is mapped, so that it appears on the whole screen at once.
    if (startFullscreen_) toggleFullscreen();
    SDL_ShowWindow(window_);
    shown_ = true;
    repaint(true);
}

// The window icon is the game's own 32 x 32 picture of the gate.
void SdlFrontEnd::setIcon() {
    const Image& img = windowIcon();
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, img.w, img.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    auto* px = static_cast<std::uint32_t*>(icon->pixels);
    const int stride = icon->pitch / 4;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) px[y * stride + x] = 0xFF000000u | img.at(x, y);
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void SdlFrontEnd::present() {
    repaint(false);
}

namespace {
// The window's pixels outside the picture, in the border colour.
void paintBorder(std::uint32_t* pixels, int w, int h, int pitch, const PictureView& v, int pictureW,
                 int pictureH) {
    const int left = std::clamp(v.x, 0, w), right = std::clamp(v.x + pictureW, left, w);
    const int top = std::clamp(v.y, 0, h), bottom = std::clamp(v.y + pictureH, top, h);
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = pixels + std::size_t(y) * std::size_t(pitch);
        if (y < top || y >= bottom) {
            std::fill(row, row + w, kBorderColour);
        } else {
            std::fill(row, row + left, kBorderColour);
            std::fill(row + right, row + w, kBorderColour);
        }
    }
}

}  // namespace

void SdlFrontEnd::attach(Game& game) {
    game_ = &game;
    game.surf.setScale(view_.scale);
}

// The surfaces draw at the scale the picture is shown at, so the window only composes their pictures into
// its own pixels, with no enlarging: text drawn at the window's resolution stays sharp. When the window's
// size changes the scale, the surfaces start again from their pictures enlarged, and text drawn from then
// on is sharp at the new scale.
void SdlFrontEnd::repaint(bool whole) {
    if (!game_ || !shown_ || windowLost()) return;
    Surfaces& s = game_->surf;
    // Fetched anew each time: SDL drops the window surface whenever the window changes size.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    if (target != shownOn_ || target->w != shownW_ || target->h != shownH_) whole = true;
    view_ = fitPicture(layout::kClientW, layout::kClientH, target->w, target->h);
    if (view_.scale != s.scale()) {
        s.setScale(view_.scale);
        whole = true;
    }
    const PixelBox all{0, 0, layout::kClientW - 1, layout::kClientH - 1};
    const PixelBox part = whole ? all : changedPart(s);
    if (part.empty()) return;
    const int n = view_.scale;
    // At scale 1 a window smaller than the picture cuts it: the picture's corner lies outside the window.
    const bool cut = view_.x < 0 || view_.y < 0;
    auto paint = [&](std::uint32_t* pixels, int pitch) {
        if (whole)
            paintBorder(pixels, target->w, target->h, pitch, view_, layout::kClientW * n,
                        layout::kClientH * n);
        if (!cut) {
            composeScaledWindowPart(
                s, pixels + std::size_t(view_.y) * std::size_t(pitch) + std::size_t(view_.x), pitch, part);
            return;
        }
        const Image picture = composeWindow(s);
        enlargePicture(picture, view_, pixels, target->w, target->h, pitch, kBorderColour);
    };
    if (target->format->format == SDL_PIXELFORMAT_RGB888) {
        // The usual case: the window's pixels are laid out like the game's, and are written in place.
        if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
        auto* pixels = static_cast<std::uint32_t*>(target->pixels);
        const int pitch = target->pitch / 4;
        if (target != shownOn_)
            prefaultForWriting(pixels, static_cast<std::size_t>(target->pitch) * target->h);
        paint(pixels, pitch);
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
        // Only the rectangle written goes to the window system: a month's small marks cost little.
        SDL_Rect rect{0, 0, target->w, target->h};
        if (!whole) {
            rect = {view_.x + part.x0 * n, view_.y + part.y0 * n, (part.x1 - part.x0 + 1) * n,
                    (part.y1 - part.y0 + 1) * n};
            const SDL_Rect window{0, 0, target->w, target->h};
            SDL_IntersectRect(&rect, &window, &rect);
        }
        if (rect.w > 0 && rect.h > 0) SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    } else {
        if (converted_.w != target->w || converted_.h != target->h) {
            converted_ = Image(target->w, target->h);
            whole = true;
        }
        paint(converted_.px.data(), converted_.w);
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
            converted_.px.data(), converted_.w, converted_.h, 32, converted_.w * 4, SDL_PIXELFORMAT_RGB888);
        if (source) {
            SDL_BlitSurface(source, nullptr, target, nullptr);
            SDL_FreeSurface(source);
        }
        SDL_UpdateWindowSurface(window_);
    }
    markShown(s);
    shownOn_ = target;
    shownW_ = target->w;
    shownH_ = target->h;
}

void SdlFrontEnd::reportFault(std::string_view what) {
    std::fprintf(stderr, "mirandel: a fault was caught and the game went on: %.*s\n",
                 static_cast<int>(what.size()), what.data());
}

void SdlFrontEnd::setTimerEnabled(bool on) {
    if (on && !timerEnabled_) nextTick_ = SDL_GetTicks64() + kTickMs;
    timerEnabled_ = on;
}

// Called by the game in the middle of a handler. Only what cannot re-enter the game is handled here:
// repaints, and a close request, which the filter keeps until the handler has returned. Presses and keys
// stay queued.
void SdlFrontEnd::pumpEvents() {
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0)
        handleWindowEvent(e.window);
}

void SdlFrontEnd::handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            repaint(true);
            break;
        default:
            break;
    }
}

// A press on an enlarged pixel is a press on the game pixel it shows; the border belongs to nobody.
void SdlFrontEnd::press(const SDL_MouseButtonEvent& e) {
    if (e.button != SDL_BUTTON_LEFT && e.button != SDL_BUTTON_RIGHT) return;
    const std::optional<GamePixel> p = gamePixelAt(view_, layout::kClientW, layout::kClientH, e.x, e.y);
    if (!p) return;
    onWindowPress(*game_, e.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right, p->x, p->y);
    present();
}

void SdlFrontEnd::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT:
            handleWindowEvent(e.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            press(e.button);
            break;
        case SDL_KEYDOWN:
            key(e.key);
            break;
        default:
            break;
    }
}

// Presses of a key held down are not repeated.
void SdlFrontEnd::key(const SDL_KeyboardEvent& e) {
    static constexpr KeyBinding kBindings[] = {
        {SDLK_m, 0, &SdlFrontEnd::toggleMusic},
        {SDLK_F1, 0, &SdlFrontEnd::showHelp},
        {SDLK_F11, 0, &SdlFrontEnd::toggleFullscreen},
        {SDLK_RETURN, kAlt, &SdlFrontEnd::toggleFullscreen},
        {SDLK_KP_ENTER, kAlt, &SdlFrontEnd::toggleFullscreen},
        {SDLK_F12, 0, &SdlFrontEnd::takeScreenshot},
        {SDLK_q, kCtrl, &SdlFrontEnd::requestClose},
    };
    if (e.repeat) return;
    const Uint16 mods = shortcutModifiers(e.keysym.mod);
    for (const KeyBinding& b : kBindings)
        if (b.key == e.keysym.sym && b.modifiers == mods) return (this->*b.action)();
}

void SdlFrontEnd::toggleMusic() {
    if (!musicKey_) return;
    noteKey(*game_, musicKey_() ? KeyNote::kMusicOn : KeyNote::kMusicOff);
    present();
}

void SdlFrontEnd::showHelp() {
    onHelpKey(*game_);
    present();
}

// Desktop full screen: the window takes the screen as it is, without a change of video mode, and the
// picture is centred in it at the largest whole scale, as in a window made larger by hand. The window
// manager is asked to do it; where none runs (a bare X server), asking would change nothing, and the window
// covers the screen by itself.
void SdlFrontEnd::toggleFullscreen() {
    const bool on = !fullscreen_;
    const bool done = windowManagerRuns(window_)
                          ? SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0
                          : coverScreen(on);
    if (!done) {
        std::fprintf(stderr, "mirandel: cannot switch the whole screen %s: %s\n", on ? "on" : "off",
                     SDL_GetError());
        return;
    }
    fullscreen_ = on;
    repaint(true);
}

bool SdlFrontEnd::coverScreen(bool on) {
    if (!on) {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        return true;
    }
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) return false;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
    return true;
}

// The picture as the window shows it: at the window's scale, with the text drawn sharp at that size (665 x
// 502 pixels at 1x, the replay driver's picture). A note showing is taken away first, and the note of this
// key follows the shot.
void SdlFrontEnd::takeScreenshot() {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::current_path(ec);
    if (ec) folder = ".";
    takeNoteAway(*game_);
    const ScreenshotResult shot =
        saveScreenshot(composeScaledWindow(game_->surf), folder / kScreenshotFolder, std::time(nullptr));
    if (shot)
        std::printf("mirandel: screenshot saved as %s\n", shot.path.string().c_str());
    else
        std::fprintf(stderr, "mirandel: no screenshot: %s\n", shot.error.c_str());
    std::fflush(stdout);
    noteKey(*game_, shot ? KeyNote::kScreenshotSaved : KeyNote::kScreenshotFailed);
    present();
}

void SdlFrontEnd::tick() {
    onTimerTick(*game_);
    // Most ticks only ask the music device whether it still plays and draw nothing, which repaints nothing.
    repaint(false);
}

void SdlFrontEnd::run() {
    nextTick_ = SDL_GetTicks64() + kTickMs;
    while (!quitRequested_) {
        if (closeRequested_ || hangUp || windowLost()) {
            exitGame(*game_);
            break;
        }
        std::uint64_t now = SDL_GetTicks64();
        // SDL's wait counts whole milliseconds from its own start, so it can end up to a millisecond before
        // the tick is due: the tick is taken then, rather than after one more wake-up a millisecond long
        // (one tick in seven or so did that).
        if (timerEnabled_ && now + 1 >= nextTick_) {
            // After a long handler the missed ticks are not made up in a burst: one tick, then the next
            // a full period later.
            nextTick_ += kTickMs;
            if (nextTick_ <= now) nextTick_ = now + kTickMs;
            tick();
            continue;
        }
        // Sleeps in the window system until an event or the next tick is due. Even with the timer off it
        // wakes every tick period, since a close request arrives as a flag, not as an event.
        const std::uint64_t wait = timerEnabled_ ? nextTick_ - now : kTickMs;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(wait))) handle(e);
    }
    // The game is over: the window goes at once, whatever closing the sound output takes afterwards.
    if (!windowLost()) SDL_HideWindow(window_);
}

}  // namespace mirandel
