// SDL_mixer, loaded by the sound output's own thread rather than with the program. Linked in, it and the
// fifteen libraries only it needs (FluidSynth with GLib and JACK, libmodplug, the Ogg file readers and
// theirs) were loaded and set up before the first line of the game ran, a good share of the time to the
// title; the game uses a dozen of its functions, all from the sound output.
#pragma once

#include <SDL_mixer.h>

namespace mirandel {

struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_SetSoundFonts) setSoundFonts;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_LoadWAV_RW) loadWavRw;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Playing) playing;
};

// The library's functions, or nullptr when it or one of them cannot be found: the game then plays without
// sound, as without a sound card. Loaded on the first call; the library stays loaded until the program ends.
const MixerLibrary* loadMixerLibrary();

}  // namespace mirandel
