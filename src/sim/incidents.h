// Random incidents of the business month: the roll with the destruction it brings, their effects on
// money and customers, and what is left of them at the end of the month, the meteor above all.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "sim/month_view.h"
#include "state/game_state.h"

namespace mirandel {

// Incident numbers the rules refer to: 1..16 are bad, 20..31 good, 40 the catastrophe.
namespace incident {
constexpr Byte kNone = 0;
constexpr Byte kEarthquake = 2;         // destroys 5 cells
constexpr Byte kFire = 4;               // destroys 3 cells
constexpr Byte kTyphoon = 5;            // customers halved
constexpr Byte kTimeBomb = 7;           // destroys 2 cells
constexpr Byte kFoodPoisoning = 15;     // priced restaurants get no customers
constexpr Byte kHarmfulGoods = 16;      // priced souvenir shops get no customers
constexpr Byte kAdvertisingPrize = 25;  // every medium fresh again
constexpr Byte kThreeStars = 27;        // priced restaurants' customers tripled
constexpr Byte kSouvenirBoom = 28;      // priced souvenir shops' customers tripled
constexpr Byte kCatastrophe = 40;       // the meteor that ends the game
}  // namespace incident

// The souvenir boom's message, which follows the park's first five characters.
inline constexpr std::string_view kSouvenirBoomText = "土産 がばか売れ。";

// Month step 3: this month's incident and the facilities it destroys.
void rollIncident(GameState& s, RandomSource& random, MonthView& view);
// Month step 16: the incident's effect on money and customers.
void applyIncidentEffects(GameState& s);
// The message of the current incident ("" for none).
std::string incidentMessage(const GameState& s);
// End of the month step: drops a restaurant or shop incident that met no priced restaurant or shop, then
// shows the message; the catastrophe first ends the game.
void settleIncident(GameState& s, MonthView& view);

}  // namespace mirandel
