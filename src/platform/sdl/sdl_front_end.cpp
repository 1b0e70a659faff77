// The SDL window and its event loop. Everything runs on this one thread, one handler at a time, as the
// game expects; presses that arrive while a handler runs wait in SDL's queue until it returns.
#include "platform/sdl/sdl_front_end.h"

#include <cstdio>

#include "ui/sprite_sheet.h"
#include "ui/surface.h"

namespace mirandel {

namespace {

constexpr std::uint64_t kTickMs = 100;

// Wraps an image's pixels as an SDL surface without copying them.
SDL_Surface* wrapImage(const Image& img) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(img.px.data()), img.w, img.h, 32,
                                              img.w * 4, SDL_PIXELFORMAT_RGB888);
}

}  // namespace

SdlFrontEnd::SdlFrontEnd() {
    // The window surface would otherwise be backed by an OpenGL renderer: five times slower to present and
    // nearly 90 MB more memory, for a picture that only ever changes in small steps.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A management game left open should not keep the screen saver away.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // No SDL_WINDOW_RESIZABLE: the layout is fixed, and without it window managers offer no maximise.
    window_ = SDL_CreateWindow("Mirandel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, layout::kClientW,
                               layout::kClientH, SDL_WINDOW_HIDDEN);
    if (!window_) throw WindowError(SDL_GetError());
    SDL_SetEventFilter(&SdlFrontEnd::takeCloseRequests, this);
}

SdlFrontEnd::~SdlFrontEnd() {
    SDL_SetEventFilter(nullptr, nullptr);
    if (window_) SDL_DestroyWindow(window_);
}

// Close requests (the window's close box, SIGTERM and SIGINT, which SDL turns into SDL_QUIT) are noted here
// and never queued. SDL 2.26 on X11 answers every event queued while it waits by sending a wake-up message
// to the window over a second X connection; for a close, the X server may handle that message only after
// the window is destroyed, and Xlib then ends the program with status 1 (about one close in ten under
// Xvfb). A request that is never queued sends no wake-up; the loop sees the flag within one tick.
int SDLCALL SdlFrontEnd::takeCloseRequests(void* self, SDL_Event* e) {
    const bool close =
        e->type == SDL_QUIT || (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_CLOSE);
    if (!close) return 1;
    static_cast<SdlFrontEnd*>(self)->closeRequested_ = true;
    return 0;
}

void SdlFrontEnd::show() {
    setIcon();
    SDL_ShowWindow(window_);
    present();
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
    if (!game_) return;
    const Surfaces& s = game_->surf;
    Image frame = composeWindow(s);
    // Fetched anew each time: SDL drops the window surface whenever the window changes size.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    SDL_Surface* source = wrapImage(frame);
    if (target && source) {
        SDL_BlitSurface(source, nullptr, target, nullptr);
        SDL_UpdateWindowSurface(window_);
    }
    if (source) SDL_FreeSurface(source);
    shownF1_ = s.F1.img.px;
    shownP1_ = s.P1.img.px;
    shownP2_ = s.P2.img.px;
}

bool SdlFrontEnd::surfacesChangedSincePresent() const {
    const Surfaces& s = game_->surf;
    return s.F1.img.px != shownF1_ || s.P1.img.px != shownP1_ || s.P2.img.px != shownP2_;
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
// repaints, and a close request, which the filter keeps until the handler has returned. Presses stay queued.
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
            present();
            break;
        default:
            break;
    }
}

void SdlFrontEnd::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT:
            handleWindowEvent(e.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT) {
                MouseButton b = e.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
                onWindowPress(*game_, b, e.button.x, e.button.y);
                present();
            }
            break;
        default:
            break;
    }
}

void SdlFrontEnd::tick() {
    onTimerTick(*game_);
    // Most ticks only ask the music device whether it still plays; repaint only when something was drawn.
    if (surfacesChangedSincePresent()) present();
}

void SdlFrontEnd::run() {
    nextTick_ = SDL_GetTicks64() + kTickMs;
    while (!quitRequested_) {
        if (closeRequested_) {
            exitGame(*game_);
            return;
        }
        std::uint64_t now = SDL_GetTicks64();
        if (timerEnabled_ && now >= nextTick_) {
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
}

}  // namespace mirandel
