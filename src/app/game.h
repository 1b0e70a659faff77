// The running game: the one GameState, the window's surfaces, the platform services and the entry points
// the front ends call (start-up, presses, timer ticks, exit).
#pragma once

#include <stdexcept>
#include <string>

#include "app/game_state.h"
#include "platform/platform.h"
#include "ui/surface.h"

namespace mirandel {

enum class MouseButton { Left, Right };

struct Game {
    GameState s;
    Surfaces surf;
    Platform pf;
    int faceTicks = 0;  // the timer's counter for the investor's face after the story ending

    explicit Game(const Platform& platform) : surf(platform.font), pf(platform) {}
};

// Raised when the program cannot run at all (no Japanese font, no sprite sheet); main reports it and exits.
class FatalError : public std::runtime_error {
  public:
    explicit FatalError(const std::string& what) : std::runtime_error(what) {}
};

// The window's load: builds every surface, reads the progress, resets the game and draws the title.
void startUp(Game& g, const std::string& currentDir);
// A press anywhere in the client area (client pixels), routed to the map, the side panel or the frame.
void onWindowPress(Game& g, MouseButton b, double x, double y);
// A press on the window's own surface outside the panels: the hidden way back to the title.
void onFramePress(Game& g, MouseButton b, double x, double y);
// The 100 ms timer.
void onTimerTick(Game& g);
// The window's unload.
void exitGame(Game& g);

}  // namespace mirandel
