// The platform services of the browser page: the canvas, the browser's clock and chance, and the music and
// effects played through the page's Web Audio (web/page/mirandel-page.js). In the page's test mode the
// clock and chance are the replay driver's, so the page's pictures can be compared with the driver's.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontends/common/timed_music.h"
#include "platform/platform.h"
#include "ui/surface.h"

namespace mirandel {

// The canvas: each show composes the part of the client area drawn on since the last one at the surfaces'
// scale, and the page puts on the canvas the part of it whose pixels changed (RGBA). Drawn on is not
// changed: a month redraws the whole map, and the next month's picture differs from the last in a few
// hundred pixels of the panel's figures.
class WebFrontEnd : public FrontEnd {
  public:
    void attach(Surfaces& surfaces);
    // Draws at another scale from now on; the next show puts the whole picture on the canvas.
    void setScale(int n);
    // The browser paints the page only between two calls into the game, so a frame the game shows in the
    // middle of one would never be seen: the canvas takes what was drawn when the call returns (show()).
    void present() override {}
    void show();
    void pumpEvents() override {}
    void setTimerEnabled(bool on) override;
    // The game's timer, as the game last set it (it starts enabled, as the window's does).
    bool timerEnabled() const { return timerEnabled_; }
    void quit() override;
    void reportFault(std::string_view what) override;

  private:
    Surfaces* surfaces_ = nullptr;
    bool timerEnabled_ = true;
    bool whole_ = true;
    // The picture as the canvas shows it, a pixel a canvas pixel: as the game composes it, and in the
    // canvas's byte order; and where the part drawn on is composed, to be compared with the first.
    std::vector<std::uint32_t> shown_, picture_, composed_;
};

// The browser's clock in milliseconds since the page started.
class WebClock : public Clock {
  public:
    std::uint64_t millis() override;
};

// Uniform doubles in [0, 1) from a 64-bit Mersenne Twister seeded from the clock and the browser's own
// random numbers.
class WebRandom : public RandomSource {
  public:
    WebRandom() { reseedFromClock(); }
    double next() override { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }
    void reseedFromClock() override;

  private:
    std::mt19937_64 gen_;
};

// The tunes, rendered to Ogg Vorbis at build time, sounded by the page; the device times them from their
// MIDI files as the window's does.
class WebMusicOutput : public MusicOutput {
  public:
    bool load(const std::string& file) override;
    void unload() override;
    void start() override;
    void halt() override;
};

class WebEffects : public EffectPlayer {
  public:
    // The page cannot wait for a sound to end: the closing sound plays on as the page closes the game.
    void play(int soundId, const std::string& path, bool wait) override;

  private:
    // Each sound's file as found, by the path the game asked for ("" when there is none).
    std::unordered_map<std::string, std::string> files_;
};

}  // namespace mirandel
