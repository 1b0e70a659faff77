// A short note over the map for a press the game would otherwise leave without an answer: a button that
// is not open yet, a month that cannot start, a field at its limit, a file saved. It changes nothing of the
// game; the map under it comes back whole at the next press, or after three seconds of the timer.
#pragma once

#include <string_view>

#include "ui/game.h"

namespace mirandel {

// Shows the note (texts already in the player's language; the second line may be empty), replacing one
// that is showing.
void showNote(Game& g, std::string_view line, std::string_view secondLine = {});
// Takes the note away, giving the map back the picture it covered; false when none was showing. The press
// that took it away goes on as if it had not been there.
bool clearNote(Game& g);
// The timer's part: a note shown for three seconds goes by itself.
void ageNote(Game& g);

}  // namespace mirandel
