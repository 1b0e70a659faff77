// Xlib's error handlers reached at run time through the copy of libX11 that SDL already uses, so that the
// game links no window-system library of its own. Once the window is lost every further X error is a
// consequence of it and is ignored; until then errors go to the handler that was there before. The look
// for a window manager goes through the same copy.
#include "frontends/sdl/x11_window_guard.h"

#include <SDL_syswm.h>
#ifndef _WIN32
#include <dlfcn.h>
#endif

#include <atomic>

namespace mirandel {

#if defined(SDL_VIDEO_DRIVER_X11)

}  // namespace mirandel

#include <X11/Xatom.h>

namespace mirandel {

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

// A conforming window manager names its check window on the root window.
bool windowManagerRuns(SDL_Window* window) {
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetWindowProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                      unsigned long*, unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    using RootWindowOf = Window (*)(Display*);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) return true;
    const auto internAtom = symbol<InternAtom>(lib, "XInternAtom");
    const auto getProperty = symbol<GetWindowProperty>(lib, "XGetWindowProperty");
    const auto xFree = symbol<Free>(lib, "XFree");
    const auto rootWindow = symbol<RootWindowOf>(lib, "XDefaultRootWindow");
    bool runs = true;
    if (internAtom && getProperty && xFree && rootWindow) {
        Display* d = info.info.x11.display;
        const Atom check = internAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        runs = check != 0 &&
               getProperty(d, rootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
               type == XA_WINDOW && count == 1;
        if (data) xFree(data);
    }
    dlclose(lib);
    return runs;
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
bool windowManagerRuns(SDL_Window*) {
    return true;
}

#endif

}  // namespace mirandel
