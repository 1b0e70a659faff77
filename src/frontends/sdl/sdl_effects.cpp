// Effects are played from the files the game names, or the copies shipped with the game.
#include "frontends/sdl/sdl_effects.h"

#include <SDL.h>

#include "frontends/common/media_device.h"

namespace mirandel {

namespace {

constexpr int kChannel = 0;
// The closing sound holds up the exit; a long or stuck file must not keep the program alive.
constexpr Uint64 kMaxWaitMs = 3000;

}  // namespace

void SdlEffects::play(int /*soundId*/, const std::string& path, bool wait) {
    if (!audio_.ready()) return;
    Mix_Chunk* chunk = audio_.effect(findMediaFileOrShipped(path));
    const MixerLibrary& mix = audio_.mixer();
    if (!chunk || mix.playChannel(kChannel, chunk, 0) < 0) return;
    if (!wait) return;
    const Uint64 deadline = SDL_GetTicks64() + kMaxWaitMs;
    while (mix.playing(kChannel) && SDL_GetTicks64() < deadline) SDL_Delay(5);
}

}  // namespace mirandel
