// The game's window on SDL: owns the window, shows the composed client area enlarged by a whole number, and
// runs the event loop that turns presses, keys, the 100 ms timer and close requests into calls into the game.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "control/entry_points.h"
#include "frontends/common/window_scale.h"
#include "frontends/sdl/x11_window_guard.h"
#include "platform/platform.h"
#include "ui/game.h"

namespace mirandel {

class SdlFrontEnd : public FrontEnd {
  public:
    // Creates the window hidden, so nothing half-drawn is ever seen, at the given scale or, for 0, the
    // largest that fits the screen; put on the whole screen as it is shown when asked. Throws WindowError
    // when it cannot.
    explicit SdlFrontEnd(int scale, bool fullscreen = false);
    ~SdlFrontEnd() override;
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    // The game whose surfaces present() shows; set once the game exists, before it draws anything, so
    // that its surfaces draw at the window's scale from the start.
    void attach(Game& game);
    // What the M key does: the player's music switch. The other keys are the window's own: F1 the
    // how-to-play page, F11 and Alt+Enter the whole screen, F12 a screenshot, Ctrl+Q the close.
    void onMusicKey(std::function<bool()> toggle) { musicKey_ = std::move(toggle); }
    // Shows the window with its first picture and the gate icon.
    void show();
    // Handles events until the window is closed or lost, or the game asks to end.
    void run();
    // The window was destroyed from outside, or its connection to the display broke; it must not be
    // touched again.
    bool windowLost() const { return guard_ && guard_->windowLost(); }
    int scale() const { return view_.scale; }
    bool fullscreen() const { return fullscreen_; }

    void present() override;
    void pumpEvents() override;
    void setTimerEnabled(bool on) override;
    void quit() override { quitRequested_ = true; }
    // Written to standard error; the game goes on.
    void reportFault(std::string_view what) override;

  private:
    static int SDLCALL filterEvents(void* self, SDL_Event* e);
    void handle(const SDL_Event& e);
    void handleWindowEvent(const SDL_WindowEvent& e);
    void press(const SDL_MouseButtonEvent& e);
    void key(const SDL_KeyboardEvent& e);
    void showHelp();
    void toggleFullscreen();
    // The whole screen without a window manager to ask: the window itself made as large as the screen,
    // and back to where and how large it was.
    bool coverScreen(bool on);
    void takeScreenshot();
    void requestClose() { closeRequested_ = true; }
    void toggleMusic();
    void tick();
    // Shows what was drawn since the last repaint, or with whole = true the whole picture (a new or
    // uncovered window). A repaint with nothing drawn costs nothing.
    void repaint(bool whole);
    void setIcon();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<X11WindowGuard> guard_;
    Game* game_ = nullptr;
    std::function<bool()> musicKey_;  // toggles the music; true when it is audible now
    PictureView view_;                // where the last present put the picture; presses are read through it
    bool timerEnabled_ = true;        // the timer runs from start-up on
    bool fullscreen_ = false;
    bool startFullscreen_ = false;   // --fullscreen: switched on as the window is first shown
    SDL_Rect windowed_{0, 0, 0, 0};  // the window before it covered the screen by itself
    // Presents before the window is shown paint nothing: show() paints the whole picture once.
    bool shown_ = false;
    std::uint64_t nextTick_ = 0;
    std::atomic<bool> closeRequested_ = false;  // set by the event filter, which may run on any thread
    bool quitRequested_ = false;
    // The window surface the last repaint wrote to; a new one (the window changed size) is painted whole.
    SDL_Surface* shownOn_ = nullptr;
    int shownW_ = 0, shownH_ = 0;
    // The window's pixels, for a window surface whose pixels are not laid out like the game's.
    Image converted_;
};

// The largest scale at which the window and its frame fit the usable area of the first display; 0 when the
// display cannot tell. Video must be started.
int largestScaleForScreen();

// No window could be opened (typically no display); main reports it with its own exit code.
class WindowError : public std::runtime_error {
  public:
    explicit WindowError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace mirandel
