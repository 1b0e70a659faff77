// The background-music device of the window: the timed device of frontends/common/timed_music.h sounding
// through SDL_mixer and FluidSynth.
#pragma once

#include <string>

#include "frontends/common/timed_music.h"
#include "frontends/sdl/sdl_audio.h"
#include "frontends/sdl/system_random.h"
#include "platform/platform.h"

namespace mirandel {

class SdlMusic : public MusicDevice {
  public:
    // Without an open output every command fails, as if no music file could be found.
    explicit SdlMusic(SdlAudio& audio) : output_(audio), device_(output_, clock_) {}

    int send(std::string_view command, std::string* reply) override { return device_.send(command, reply); }

    // The player's switch (the M key, --no-music); it lasts until the program ends.
    void setAudible(bool on) { device_.setAudible(on); }
    bool audible() const { return device_.audible(); }

  private:
    // Pieces stay loaded in the output once played: switching between the two tunes every month would
    // otherwise load a sound font each time.
    class MixOutput : public MusicOutput {
      public:
        explicit MixOutput(SdlAudio& audio) : audio_(audio) {}
        bool load(const std::string& file) override;
        void unload() override { piece_ = nullptr; }
        void start() override;
        void halt() override;

      private:
        SdlAudio& audio_;
        Mix_Music* piece_ = nullptr;
    };

    SdlClock clock_;
    MixOutput output_;
    TimedMusicDevice device_;
};

}  // namespace mirandel
