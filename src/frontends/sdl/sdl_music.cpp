// SDL_mixer as the music device's output. A MIDI piece cannot be rewound in SDL_mixer: starting over is
// halting and playing the same piece again.
#include "frontends/sdl/sdl_music.h"

namespace mirandel {

bool SdlMusic::MixOutput::load(const std::string& file) {
    piece_ = audio_.ready() ? audio_.music(file) : nullptr;
    return piece_ != nullptr;
}

void SdlMusic::MixOutput::start() {
    if (!piece_) return;
    audio_.mixer().haltMusic();
    audio_.mixer().playMusic(piece_, 0);  // once: the game's timer restarts it
}

void SdlMusic::MixOutput::halt() {
    if (audio_.ready()) audio_.mixer().haltMusic();
}

}  // namespace mirandel
