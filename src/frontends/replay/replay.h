// The replay driver: runs the game without a window from a script of presses, ticks and state edits, and
// writes what it shows and holds to files, so that whole games can be tested and compared.
//
// Script: UTF-8 text, one command a line; `#` outside double quotes starts a comment; blank lines are
// skipped. Commands: seed N | rnd R... | press map|panel|window left|right X Y | key F1 | tick [N] |
// set FIELD [I [J]] VALUE | redraw | scale N | shot map|panel|sheet|window FILE | dump FILE | close | kill |
// exit.
// `scale N` sets the window scale (1 until set): from then on the game also draws at N times the size, as
// the window enlarged N times does, its text at that resolution and the rest its pixels repeated (what was
// drawn before is enlarged), and `shot window` writes that picture; map, panel and sheet pictures stay the
// game's own pixels. The game starts up when the first command other than seed, rnd and scale is reached (or
// at the end, if none is). `close` does what closing the window does (the game's unload: the progress and
// the park being played written) and `kill` ends the program without it (SIGKILL, a power cut); after
// either the run goes on as the program started again in the same folder, with the same clock and chance:
// the next command that needs the game starts it up, and its title offers what the folder holds. `exit`
// closes as `close` does and ends the run.
#pragma once

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "control/entry_points.h"
#include "frontends/replay/headless_platform.h"
#include "ui/game.h"

namespace mirandel {

// A script line that cannot be carried out; the runner prefixes the line number.
class ScriptError : public std::runtime_error {
  public:
    explicit ScriptError(const std::string& what) : std::runtime_error(what) {}
};

// The game reported a fault it caught and survived while a line ran (FrontEnd::reportFault).
class GameFault : public std::runtime_error {
  public:
    explicit GameFault(const std::string& what) : std::runtime_error(what) {}
};

// One run: the headless platform, the game in the current directory, and where the script has got to.
class ReplaySession {
  public:
    // Opens the Japanese font: throws FatalError when none is installed.
    ReplaySession();
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    // Carries out one script line. Returns false once the run is over (`exit`, or the game asked to quit),
    // after which no more lines may be run. Throws ScriptError for a line that is wrong and GameFault when
    // the game reported a fault while it ran; whatever the game itself throws passes through.
    bool runLine(std::string_view line);
    // Runs the start-up if it has not run yet; false when the game quit while starting.
    bool start();
    // Starts the game up if no line has done so yet, so that there always is a game state at the end.
    void finish();

    Game& game() { return *game_; }
    HeadlessFrontEnd& frontEnd() { return frontEnd_; }
    DeterministicClock& clock() { return clock_; }
    ScriptedRandom& random() { return random_; }
    HeadlessMusic& music() { return music_; }
    HeadlessEffects& effects() { return effects_; }
    int windowScale() const { return game_->surf.scale(); }
    // The game draws at the scale from now on, as the window at that scale does.
    void setWindowScale(int scale) { game_->surf.setScale(scale); }
    // The program ends, with the game's unload (close) or without it (kill), and is started again: the next
    // line that needs the game starts it up anew in the same folder.
    void restart(bool unload);

  private:
    Platform platform();

    HeadlessFrontEnd frontEnd_;
    DeterministicClock clock_;
    ScriptedRandom random_{clock_};
    HeadlessMusic music_{clock_};
    HeadlessEffects effects_;
    std::unique_ptr<Font> font_;
    std::unique_ptr<Game> game_;
    bool started_ = false;
    bool over_ = false;
};

// Runs a whole script in the current directory, which is also the game's directory. Messages go to err.
// Returns 0 when the script ran to its end, to `exit`, or until the game quit by itself; 2 for a line that
// is wrong (the message names its number); 1 when the game cannot run (FatalError), fails, or reports a
// fault.
int runReplay(std::string_view script, std::ostream& err);

}  // namespace mirandel
