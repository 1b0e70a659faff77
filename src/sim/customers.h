// The park's customers of the month, from the census to the popularity factor, and the service ratings
// read from them. Each function is one link of the chain, in the order the month runs them.
#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace mirandel {

// Base count from the attraction levels, with up to 0.4 % chance growth.
void baseCustomers(GameState& s, RandomSource& random);
// Many attractions of few kinds bore the customers (survey rating 1).
void varietyFactor(GameState& s);
// Costumed characters draw customers.
void characterFactor(GameState& s);
// Castles draw customers.
void castleFactor(GameState& s);
// The admission fee against the fair fee sets popularity (survey rating 6).
void admissionSatisfaction(GameState& s);
// The attraction prices against their fair sum adjust popularity (survey rating 7).
void attractionPriceSatisfaction(GameState& s);
// Toilets that no road joins to the gate do not count.
void checkToiletAccess(GameState& s);
// Last month's shortage of toilets, sweepers and guards lowers popularity.
void upkeepPenalties(GameState& s);
// Too little nature lowers popularity (survey rating 5).
void natureFactor(GameState& s);
// Popularity applied to the customers; the generator is reseeded.
void applyPopularity(GameState& s, RandomSource& random);

// The whole chain from the base count to the popularity factor, with the advertising and concert steps
// at their places.
void parkCustomers(GameState& s, RandomSource& random);

// Toilets, cleanliness and safety ratings from the customers after every factor of the month.
void serviceRatings(GameState& s);

// Popularity is kept in single precision: each update is worked out in double and stored back.
inline void setPopularity(GameState& s, double v) {
    s.popularity = static_cast<float>(v);
}

}  // namespace mirandel
