// The music device over SDL_mixer; commands are read by parseMusicCommand, shared with the headless device.
// Returns 0 on success, 1 on failure; the game only ever distinguishes the two.
#include "platform/sdl/sdl_music.h"

#include <string>

#include "platform/media_device.h"
#include "platform/sdl/sdl_audio.h"

namespace mirandel {

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;

}  // namespace

SdlMusic::~SdlMusic() {
    if (music_ && audioIsOpen()) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
}

int SdlMusic::open(const std::string& path) {
    // An open alias stays as it is: the old piece keeps playing, as the game expects.
    if (!audio_ || music_) return kFailed;
    const std::string file = findMediaFile(path);
    if (file.empty()) return kFailed;
    music_ = Mix_LoadMUS(file.c_str());
    return music_ ? kOk : kFailed;
}

int SdlMusic::send(std::string_view command, std::string* reply) {
    using Verb = MusicCommand::Verb;
    const MusicCommand c = parseMusicCommand(command);
    if (c.verb == Verb::Open) return open(c.path);
    if (!music_) return kFailed;  // every other command needs an open piece
    switch (c.verb) {
        case Verb::Play:
            return Mix_PlayMusic(music_, 0) == 0 ? kOk : kFailed;  // once: the game's timer restarts it
        case Verb::Status:
            if (reply) *reply = Mix_PlayingMusic() ? "playing" : "stopped";
            return kOk;
        case Verb::Seek:
        case Verb::Stop:
            // MIDI cannot be rewound in SDL_mixer; halting is enough, since the next play starts from the
            // top.
            Mix_HaltMusic();
            return kOk;
        case Verb::Close:
            Mix_HaltMusic();
            Mix_FreeMusic(music_);
            music_ = nullptr;
            return kOk;
        case Verb::Open:
        case Verb::Unknown:
            break;
    }
    return kFailed;
}

}  // namespace mirandel
