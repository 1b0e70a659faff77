// The platform's random numbers and clock for the SDL front end.
#pragma once

#include <SDL.h>

#include <random>

#include "platform/platform.h"

namespace mirandel {

// Uniform doubles in [0, 1) from a 64-bit Mersenne Twister, seeded from the clock at start.
class SystemRandom : public RandomSource {
  public:
    SystemRandom() { reseedFromClock(); }
    double next() override;
    void reseedFromClock() override;

  private:
    std::mt19937_64 gen_;
};

class SdlClock : public Clock {
  public:
    std::uint64_t millis() override { return SDL_GetTicks64(); }
};

}  // namespace mirandel
