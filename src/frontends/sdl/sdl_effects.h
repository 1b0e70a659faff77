// Sound effects over SDL_mixer: WAV files on one channel, so a new effect cuts off the one still playing.
#pragma once

#include <string>

#include "frontends/sdl/sdl_audio.h"
#include "platform/platform.h"

namespace mirandel {

class SdlEffects : public EffectPlayer {
  public:
    explicit SdlEffects(SdlAudio& audio) : audio_(audio) {}

    // A missing file or no output is silent. Waiting returns at once when nothing would be heard.
    void play(int soundId, const std::string& path, bool wait) override;

  private:
    SdlAudio& audio_;
};

}  // namespace mirandel
