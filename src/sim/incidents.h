// Random incidents of the business month: the roll, their effects, and the message box on the map that
// also announces the catastrophe ending the game.
#pragma once

#include <string>
#include <string_view>

#include "app/game.h"

namespace mirandel {

constexpr Byte kCatastrophe = 40;

// Month step 3: this month's incident and the destruction it brings.
void rollIncident(Game& g);
// Month step 16: the incident's effect on money and customers.
void applyIncidentEffects(Game& g);
// The message of the current incident ("" for none).
std::string incidentMessage(const Game& g);
// The message box on the map.
void showIncidentBox(Game& g, std::string_view message);
// End of the month step: drops a restaurant or shop incident that met no priced restaurant or shop, then
// shows the message; for the catastrophe it ends the game first.
void settleIncident(Game& g);
// The meteor: the map goes dark, the money and the park are gone and the title menu returns.
void showCatastrophe(Game& g);

}  // namespace mirandel
