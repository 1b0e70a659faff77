// Sound effects over SDL_mixer: WAV files on one channel, so a new effect cuts off the one still playing.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "platform/platform.h"

namespace mirandel {

class SdlEffects : public EffectPlayer {
  public:
    // With audio = false every effect is silent.
    explicit SdlEffects(bool audio) : audio_(audio) {}
    ~SdlEffects() override;
    SdlEffects(const SdlEffects&) = delete;
    SdlEffects& operator=(const SdlEffects&) = delete;

    void play(int soundId, const std::string& path, bool wait) override;

  private:
    Mix_Chunk* load(const std::string& path);

    bool audio_;
    std::map<std::string, Mix_Chunk*> chunks_;  // by the path the game asked for
};

}  // namespace mirandel
