// A window destroyed from outside (xkill, xdotool windowkill, a window manager that dies with its windows)
// must end the game the way a close does. Xlib's own answer is to print an error and end the process with
// status 1 at the next request that touches the window; this guard turns it into a flag the event loop sees.
#pragma once

#include <SDL.h>

namespace mirandel {

// Watches one SDL window on X11; on any other video driver it does nothing. One guard at a time.
class X11WindowGuard {
  public:
    explicit X11WindowGuard(SDL_Window* window);
    ~X11WindowGuard();
    X11WindowGuard(const X11WindowGuard&) = delete;
    X11WindowGuard& operator=(const X11WindowGuard&) = delete;

    // Looks at an event on its way into SDL's queue; true when it tells of the window's destruction.
    bool destroyedBy(const SDL_Event& e) const;
    // The window is gone, or the connection to the X server with it.
    bool windowLost() const;
};

// Whether a window manager that follows the desktop conventions runs on the window's X display, and so can
// put the window on the whole screen when asked; true on any other video driver, where the system does.
bool windowManagerRuns(SDL_Window* window);

}  // namespace mirandel
