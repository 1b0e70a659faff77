// The "already running" message: the game's dark blue box with a light green frame and its 12-dot text,
// enlarged like the game's window, in a window of its own.
#include "frontends/sdl/already_running.h"

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string_view>

#include "frontends/common/command_line.h"
#include "frontends/common/window_scale.h"
#include "frontends/sdl/x11_window_guard.h"
#include "ui/draw.h"
#include "ui/surface.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

constexpr const char* kMessage = N_("ミランデルはすでに起動しています。");
constexpr const char* kHint = N_("（クリックで閉じます）");
constexpr int kWidth = 240, kHeight = 56;
// Long enough to read twice, short enough that a copy nobody can see ends by itself.
constexpr Uint64 kShownMs = 8000;
constexpr Uint32 kPollMs = 20;

Image messagePicture(Font& font) {
    Surface s(kWidth, kHeight, paletteRgb(kDarkBlue), &font);
    frameBox(s, 2, 2, kWidth - 5, kHeight - 5, kLightGreen);
    setFontSize(s, 9);
    setTextColour(s, kWhite);
    const std::string message = tr(kMessage);
    printAt(s, (kWidth - textWidth(s, message)) / 2, 14, message);
    setTextColour(s, kYellow);
    const std::string hint = tr(kHint);
    printAt(s, (kWidth - textWidth(s, hint)) / 2, 32, hint);
    return s.img;
}

// Everything that ends the message is noted by the event filter and never queued.
struct Watch {
    X11WindowGuard* guard = nullptr;
    std::atomic<bool> done = false;
};

int SDLCALL filterEvents(void* data, SDL_Event* e) {
    auto* w = static_cast<Watch*>(data);
    const bool ends = e->type == SDL_QUIT || e->type == SDL_MOUSEBUTTONDOWN || e->type == SDL_KEYDOWN ||
                      (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_CLOSE) ||
                      (w->guard && w->guard->destroyedBy(*e));
    if (ends) w->done = true;
    return ends || e->type == SDL_SYSWMEVENT ? 0 : 1;
}

void paint(SDL_Window* window, const Image& picture) {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target) return;
    Image enlarged(target->w, target->h);
    enlargePicture(picture, fitPicture(picture.w, picture.h, target->w, target->h), enlarged.px.data(),
                   target->w, target->h, target->w, paletteRgb(kDarkBlue));
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(enlarged.px.data(), enlarged.w, enlarged.h, 32,
                                                             enlarged.w * 4, SDL_PIXELFORMAT_RGB888);
    if (!source) return;
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(window);
}

}  // namespace

bool showAlreadyRunning(Font& font) {
    const Image picture = messagePicture(font);
    // As large as the game's own window would be, so the text reads at the size the player knows.
    int scale = 1;
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0)
        scale = scaleForScreen(layout::kClientW, layout::kClientH, usable.w, usable.h, kMaxScale);
    // A plain window surface, as for the game's window: one backed by a renderer would make SDL replace the
    // window with another at the first paint, which the guard would take for the window's destruction.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("Mirandel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWidth * scale, kHeight * scale, SDL_WINDOW_HIDDEN);
    if (!window) return false;
    Watch watch;
    auto guard = std::make_unique<X11WindowGuard>(window);
    watch.guard = guard.get();
    SDL_SetEventFilter(&filterEvents, &watch);
    SDL_ShowWindow(window);
    paint(window, picture);
    // Polled rather than waited for: SDL wakes a wait by sending the window a message over a second
    // connection, which the X server may take only once the window is gone, and Xlib would then end the
    // program with status 1.
    const Uint64 deadline = SDL_GetTicks64() + kShownMs;
    while (!watch.done && !guard->windowLost() && SDL_GetTicks64() < deadline) {
        SDL_Event e;
        bool repaint = false;
        while (SDL_PollEvent(&e))
            repaint =
                repaint || (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                          e.window.event == SDL_WINDOWEVENT_SHOWN ||
                                                          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED));
        if (repaint) paint(window, picture);
        SDL_Delay(kPollMs);
    }
    SDL_SetEventFilter(nullptr, nullptr);
    const bool lost = guard->windowLost();
    guard.reset();
    if (!lost) SDL_DestroyWindow(window);
    return lost;
}

}  // namespace mirandel
