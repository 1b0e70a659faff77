// The sound output shared by the music and the effects, opened on a thread of its own so that start-up
// never waits for it, and the pieces and effects loaded into it, each kept once loaded.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "frontends/common/media_device.h"
#include "frontends/sdl/sdl_mixer_library.h"

namespace mirandel {

class SdlAudio {
  public:
    SdlAudio() = default;
    // Loads SDL_mixer and opens the output on a thread of its own, then loads the pieces in preload (paths as
    // the game names them), ready for the first music command. Called once the title is on screen: loading a
    // piece takes a FluidSynth synthesizer and its sound font, tens of milliseconds of work that would
    // otherwise compete with the start-up. The opening silences standard error while it probes for a sound
    // card.
    void start(std::vector<std::string> preload);
    // Frees every piece and effect, then closes the output.
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Waits for the opening; true when sounds can be played, false when start() was never called (no
    // sound) or the output could not be opened. From the game's thread only, like the rest.
    bool ready();
    // The piece or effect in a file, loaded on first use; nullptr when it cannot be played. A piece that
    // fails is not remembered, so one put in place later is still found; an effect that fails is not tried
    // again until its file changes (EffectFileReader). Only once ready() is true.
    Mix_Music* music(const std::string& file);
    Mix_Chunk* effect(const std::string& file);
    // SDL_mixer's functions; only once ready() is true.
    const MixerLibrary& mixer() const { return *mix_; }

  private:
    void open(const std::vector<std::string>& preload);

    std::thread opening_;
    bool open_ = false;
    const MixerLibrary* mix_ = nullptr;
    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
    EffectFileReader effectFiles_;
};

}  // namespace mirandel
