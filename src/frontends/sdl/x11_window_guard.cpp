// Xlib's error handlers reached at run time through the copy of libX11 that SDL already uses, so that the
// game links no window-system library of its own. Once the window is lost every further X error is a
// consequence of it and is ignored; until then errors go to the handler that was there before.
#include "frontends/sdl/x11_window_guard.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <atomic>

namespace mirandel {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using IOErrorHandler = int (*)(Display*);
using IOErrorExitHandler = void (*)(Display*, void*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler);
using SetIOErrorExitHandler = void (*)(Display*, IOErrorExitHandler, void*);

std::atomic<bool> lost = false;
Window guarded = 0;
Display* guardedDisplay = nullptr;
ErrorHandler previousError = nullptr;

int onError(Display* d, XErrorEvent* e) {
    const bool windowGone =
        (e->error_code == BadWindow || e->error_code == BadDrawable) && e->resourceid == guarded;
    if (lost || windowGone) {
        lost = true;
        return 0;
    }
    return previousError ? previousError(d, e) : 0;
}

// Called for a broken connection on any display; Xlib's default prints a line before the exit handler ends
// the process. Only a break of the window's own connection is quiet and survived.
IOErrorHandler previousIOError = nullptr;
int onIOError(Display* d) {
    if (d == guardedDisplay) {
        lost = true;
        return 0;
    }
    return previousIOError ? previousIOError(d) : 0;
}

// Returning lets Xlib carry on with the connection marked broken, every request on it failing quietly
// (libX11 1.7 and later); the event loop then ends the game.
void onIOErrorExit(Display* /*d*/, void* /*data*/) {
    lost = true;
}

template <typename F>
F symbol(void* lib, const char* name) {
    return reinterpret_cast<F>(dlsym(lib, name));
}

}  // namespace

X11WindowGuard::X11WindowGuard(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // Only the copy already loaded: never a second one.
    void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) return;
    const auto setError = symbol<SetErrorHandler>(lib, "XSetErrorHandler");
    const auto setIOError = symbol<SetIOErrorHandler>(lib, "XSetIOErrorHandler");
    const auto setIOErrorExit = symbol<SetIOErrorExitHandler>(lib, "XSetIOErrorExitHandler");
    lost = false;
    guarded = info.info.x11.window;
    guardedDisplay = info.info.x11.display;
    if (setError) previousError = setError(&onError);
    // Without an exit handler (libX11 before 1.7) a broken connection still ends the process.
    if (setIOError && setIOErrorExit) {
        previousIOError = setIOError(&onIOError);
        setIOErrorExit(guardedDisplay, &onIOErrorExit, nullptr);
    }
    // Destruction notices come as window-system events, which SDL passes on only when asked.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    dlclose(lib);
}

X11WindowGuard::~X11WindowGuard() {
    // The handlers stay: the window's teardown after a loss raises the errors they are there to absorb.
    SDL_EventState(SDL_SYSWMEVENT, SDL_IGNORE);
}

bool X11WindowGuard::destroyedBy(const SDL_Event& e) const {
    if (e.type != SDL_SYSWMEVENT || !guarded) return false;
    const SDL_SysWMmsg* m = e.syswm.msg;
    if (!m || m->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& x = m->msg.x11.event;
    if (x.type != DestroyNotify || x.xdestroywindow.window != guarded) return false;
    lost = true;
    return true;
}

bool X11WindowGuard::windowLost() const {
    return lost;
}

#else

X11WindowGuard::X11WindowGuard(SDL_Window*) {}
X11WindowGuard::~X11WindowGuard() = default;
bool X11WindowGuard::destroyedBy(const SDL_Event&) const {
    return false;
}
bool X11WindowGuard::windowLost() const {
    return false;
}

#endif

}  // namespace mirandel
