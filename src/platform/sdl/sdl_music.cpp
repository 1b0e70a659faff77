// The music device: "open PATH alias bgm", "play bgm notify", "status bgm mode", "seek bgm to start",
// "STOP bgm" and "CLOSE bgm", with command words in any case. Returns 0 on success, 1 on failure; the game
// only ever distinguishes the two.
#include "platform/sdl/sdl_music.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/sdl/sdl_audio.h"

namespace mirandel {

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// True when the words are exactly the expected ones, ignoring case.
bool matches(const std::vector<std::string_view>& w, std::initializer_list<std::string_view> expected) {
    return w.size() == expected.size() && std::equal(w.begin(), w.end(), expected.begin(), equalsNoCase);
}

}  // namespace

SdlMusic::~SdlMusic() {
    if (music_ && audioIsOpen()) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
}

int SdlMusic::open(std::string_view path) {
    // An open alias stays as it is: the old piece keeps playing, as the game expects.
    if (!audio_ || music_) return kFailed;
    std::string file = findMediaFile(std::string(path));
    if (file.empty()) return kFailed;
    music_ = Mix_LoadMUS(file.c_str());
    return music_ ? kOk : kFailed;
}

int SdlMusic::send(std::string_view command, std::string* reply) {
    const std::vector<std::string_view> w = words(command);
    if (w.empty()) return kFailed;

    // The path is not quoted and may hold blanks: it is everything between "open " and " alias bgm".
    if (equalsNoCase(w.front(), "open")) {
        if (w.size() < 4 || !equalsNoCase(w[w.size() - 2], "alias") || !equalsNoCase(w.back(), "bgm"))
            return kFailed;
        const char* first = w[1].data();
        const char* last = w[w.size() - 3].data() + w[w.size() - 3].size();
        return open(std::string_view(first, static_cast<std::size_t>(last - first)));
    }

    if (!music_) return kFailed;  // every other command needs an open piece
    if (matches(w, {"play", "bgm", "notify"}) || matches(w, {"play", "bgm"})) {
        return Mix_PlayMusic(music_, 0) == 0 ? kOk : kFailed;  // once: the game's timer restarts it
    }
    if (matches(w, {"status", "bgm", "mode"})) {
        if (reply) *reply = Mix_PlayingMusic() ? "playing" : "stopped";
        return kOk;
    }
    if (matches(w, {"seek", "bgm", "to", "start"}) || matches(w, {"stop", "bgm"})) {
        // MIDI cannot be rewound in SDL_mixer; halting is enough, since the next play starts from the top.
        Mix_HaltMusic();
        return kOk;
    }
    if (matches(w, {"close", "bgm"})) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
        return kOk;
    }
    return kFailed;
}

}  // namespace mirandel
