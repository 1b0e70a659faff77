// Finding SDL_mixer's functions in the library installed with it (Debian's libsdl2-mixer-2.0-0), by the
// library's stable file name.
#include "frontends/sdl/sdl_mixer_library.h"

#ifdef _WIN32
#include <SDL_loadso.h>
#else
#include <dlfcn.h>
#endif

namespace mirandel {

namespace {

#ifdef _WIN32
// The DLL beside the program, found there by Windows' own search order.
constexpr const char* kLibraryFile = "SDL2_mixer.dll";

template <typename F>
bool find(void* library, const char* name, F& f) {
    f = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return f != nullptr;
}
#else
constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

template <typename F>
bool find(void* library, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}
#endif

bool load(MixerLibrary& m) {
#ifdef _WIN32
    void* library = SDL_LoadObject(kLibraryFile);
#else
    // Lazily bound: the library and its own libraries have thousands of functions, of which the game's
    // sounds need a few hundred; binding them all at once cost a third more.
    void* library = dlopen(kLibraryFile, RTLD_LAZY | RTLD_LOCAL);
#endif
    if (!library) return false;
    return find(library, "Mix_OpenAudio", m.openAudio) && find(library, "Mix_CloseAudio", m.closeAudio) &&
           find(library, "Mix_SetSoundFonts", m.setSoundFonts) && find(library, "Mix_LoadMUS", m.loadMusic) &&
           find(library, "Mix_FreeMusic", m.freeMusic) && find(library, "Mix_LoadWAV_RW", m.loadWavRw) &&
           find(library, "Mix_FreeChunk", m.freeChunk) && find(library, "Mix_PlayMusic", m.playMusic) &&
           find(library, "Mix_HaltMusic", m.haltMusic) && find(library, "Mix_PlayChannel", m.playChannel) &&
           find(library, "Mix_HaltChannel", m.haltChannel) && find(library, "Mix_Playing", m.playing);
}

}  // namespace

const MixerLibrary* loadMixerLibrary() {
    static MixerLibrary library;
    static const bool loaded = load(library);
    return loaded ? &library : nullptr;
}

}  // namespace mirandel
