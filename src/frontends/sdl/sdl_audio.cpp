// Opening the sound output. Without a sound card the default driver fails after ALSA has printed a page of
// errors, which are not shown, and the game plays without an output. Opening can take a tenth of a second,
// and loading a piece through FluidSynth as long again: both happen on a thread once the title is shown.
#include "frontends/sdl/sdl_audio.h"

#include <SDL.h>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "frontends/common/media_device.h"

namespace mirandel {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 2048;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

bool openMixer(const MixerLibrary& mix) {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           mix.openAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) == 0;
}

#ifdef _WIN32
// Windows' audio drivers print nothing while they are probed.
class QuietStderr {};
#else
// Standard error pointed at /dev/null for as long as it lives.
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};
#endif

}  // namespace

void SdlAudio::start(std::vector<std::string> preload) {
    if (opening_.joinable() || open_) return;
    opening_ = std::thread([this, files = std::move(preload)] { open(files); });
}

void SdlAudio::open(const std::vector<std::string>& preload) {
    mix_ = loadMixerLibrary();
    if (!mix_) return;
    {
        [[maybe_unused]] QuietStderr quiet;
        open_ = openMixer(*mix_);
    }
    // SDL's dummy driver, named in the environment, plays nothing yet wakes its thread twenty times a
    // second; without it, as without a sound card, the music device keeps the tunes' time by itself and
    // the game goes on exactly as with sound.
    const char* driver = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    if (open_ && driver && std::strcmp(driver, "dummy") == 0) {
        mix_->closeAudio();
        open_ = false;
    }
    if (!open_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // MIDI goes through FluidSynth, which needs a General MIDI sound font.
    std::error_code ec;
    if (std::filesystem::exists(kSoundFont, ec)) mix_->setSoundFonts(kSoundFont);
    for (const std::string& path : preload) music(findMediaFileOrShipped(path));
}

SdlAudio::~SdlAudio() {
    if (!ready()) return;
    mix_->haltChannel(-1);
    mix_->haltMusic();
    for (auto& [file, m] : music_) mix_->freeMusic(m);
    for (auto& [file, chunk] : effects_) mix_->freeChunk(chunk);
    mix_->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::ready() {
    if (opening_.joinable()) opening_.join();
    return open_;
}

Mix_Music* SdlAudio::music(const std::string& file) {
    if (file.empty()) return nullptr;
    if (auto it = music_.find(file); it != music_.end()) return it->second;
#ifdef _WIN32
    // Windows has no FluidSynth: each tune ships rendered to Ogg Vorbis beside its MIDI file, which still
    // times it (the browser page's way).
    const std::string sounded = std::filesystem::path(file).replace_extension(".ogg").string();
#else
    const std::string& sounded = file;
#endif
    Mix_Music* m = mix_->loadMusic(sounded.c_str());
    if (m) music_.emplace(file, m);
    return m;
}

// Effects are played on the game's own thread: the file is read whole with the data files' bound before
// SDL_mixer sees it, so a huge file is refused at once instead of being decoded at every press.
Mix_Chunk* SdlAudio::effect(const std::string& file) {
    if (file.empty()) return nullptr;
    if (auto it = effects_.find(file); it != effects_.end()) return it->second;
    const std::optional<std::string> bytes = effectFiles_.read(file);
    if (!bytes) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Chunk* chunk = source ? mix_->loadWavRw(source, 1) : nullptr;
    if (!chunk) {
        effectFiles_.markFailed(file);
        return nullptr;
    }
    effects_.emplace(file, chunk);
    return chunk;
}

}  // namespace mirandel
