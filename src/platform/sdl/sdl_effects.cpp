// Effects are played from files the game names; loaded chunks are kept, since the same two effects are
// played on almost every press.
#include "platform/sdl/sdl_effects.h"

#include <SDL.h>

#include "platform/media_device.h"
#include "platform/sdl/sdl_audio.h"

namespace mirandel {

namespace {

constexpr int kChannel = 0;
// The closing sound holds up the exit; a long or stuck file must not keep the program alive.
constexpr Uint64 kMaxWaitMs = 3000;

}  // namespace

SdlEffects::~SdlEffects() {
    // Once the mixer is closed its channels are gone; the sounds' memory then goes with the process.
    if (!audioIsOpen()) return;
    Mix_HaltChannel(kChannel);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
}

Mix_Chunk* SdlEffects::load(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    // A missing file is not remembered, so an effect copied in later is still found.
    std::string file = findMediaFile(path);
    if (file.empty()) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk) chunks_.emplace(path, chunk);
    return chunk;
}

void SdlEffects::play(int /*soundId*/, const std::string& path, bool wait) {
    if (!audio_) return;
    Mix_Chunk* chunk = load(path);
    if (!chunk) return;  // a missing effect is silent
    if (Mix_PlayChannel(kChannel, chunk, 0) < 0 || !wait) return;
    const Uint64 deadline = SDL_GetTicks64() + kMaxWaitMs;
    while (Mix_Playing(kChannel) && SDL_GetTicks64() < deadline) SDL_Delay(10);
}

}  // namespace mirandel
