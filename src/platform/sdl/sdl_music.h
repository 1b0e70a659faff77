// The background-music device over SDL_mixer, driven by the game's command strings on the alias "bgm".
#pragma once

#include <SDL_mixer.h>

#include <string>

#include "platform/platform.h"

namespace mirandel {

class SdlMusic : public MusicDevice {
  public:
    // With audio = false every command fails, as if no music file could be found.
    explicit SdlMusic(bool audio) : audio_(audio) {}
    ~SdlMusic() override;
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;

    int send(std::string_view command, std::string* reply) override;

  private:
    int open(const std::string& path);

    bool audio_;
    Mix_Music* music_ = nullptr;
};

}  // namespace mirandel
