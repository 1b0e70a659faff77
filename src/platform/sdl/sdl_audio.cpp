// Sound output set-up for the SDL front end.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <system_error>

namespace mirandel {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 2048;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

bool openMixer() {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) == 0;
}

}  // namespace

bool openAudio() {
    if (!openMixer()) {
        // No sound card: the dummy driver keeps time like a real one, so music still loops and the exit
        // sound still waits, only nothing is heard.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!openMixer()) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
    }
    // MIDI goes through FluidSynth, which needs a General MIDI sound font.
    std::error_code ec;
    if (std::filesystem::exists(kSoundFont, ec)) Mix_SetSoundFonts(kSoundFont);
    return true;
}

void closeAudio() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool audioIsOpen() {
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

}  // namespace mirandel
