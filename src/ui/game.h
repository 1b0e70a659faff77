// The running game: the one GameState, the dialogs' own memory, the window's surfaces and the platform
// services. The entry points the front ends call are in control/entry_points.h.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/platform.h"
#include "save/resume_file.h"
#include "state/game_state.h"
#include "ui/dialog_state.h"
#include "ui/surface.h"

namespace mirandel {

enum class MouseButton { Left, Right };

struct Game {
    GameState s;
    DialogState dialog;
    Surfaces surf;
    Platform pf;
    int faceTicks = 0;  // the timer's counter for the investor's face after the story ending
    // Until this time on the platform's clock, presses on the side panel are ignored: a month has just ended
    // the game and put the title under the pointer, where a click meant for the month's buttons would load
    // a slot. Empty when no such month has just ended.
    std::optional<std::uint64_t> panelQuietUntil;
    // What the map was last redrawn from: every month redraws it, and a redraw from the same tiles over a
    // map and a sprite sheet not drawn on since would paint the very same pixels again (at 3x, 2 million).
    struct MapDrawn {
        Grid<Byte> tiles{};
        std::uint64_t mapDrawings = 0, sheetDrawings = 0;
        bool valid = false;
    } mapDrawn;

    // What the screen shows beyond the state (the header's third box, the command area's frame), which the
    // resume file keeps with the park.
    ResumeLook look;
    // The park the title offers to continue ("つづきから"), read at start-up; gone once a game is entered.
    std::optional<ResumePoint> resumeOffer;

    explicit Game(const Platform& platform) : surf(platform.font), pf(platform) {}
};

// Raised when the program cannot run at all (no Japanese font, no sprite sheet); main reports it and exits.
class FatalError : public std::runtime_error {
  public:
    explicit FatalError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace mirandel
