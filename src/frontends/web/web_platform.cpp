// The browser page's services, each a call into the page's script.
#include "frontends/web/web_platform.h"

#include <emscripten.h>

#include <filesystem>

#include "frontends/common/media_device.h"

namespace mirandel {

void WebFrontEnd::show() {
    if (!surfaces_) return;
    const PixelBox box = changedPart(*surfaces_);
    if (box.empty()) return;
    composeWindowPart(*surfaces_, frame_, box);
    markShown(*surfaces_);
    for (int y = box.y0; y <= box.y1; ++y) {
        const std::uint32_t* from = &frame_.px[std::size_t(y) * frame_.w + box.x0];
        std::uint8_t* to = &rgba_[(std::size_t(y) * frame_.w + box.x0) * 4];
        for (int x = box.x0; x <= box.x1; ++x, ++from, to += 4) {
            to[0] = static_cast<std::uint8_t>(*from >> 16);
            to[1] = static_cast<std::uint8_t>(*from >> 8);
            to[2] = static_cast<std::uint8_t>(*from);
            to[3] = 255;
        }
    }
    EM_ASM({ Module.mirandelPage.show(HEAPU8.subarray($0, $0 + $1 * $2 * 4), $1, $2, $3, $4, $5, $6); },
           rgba_.data(), frame_.w, frame_.h, box.x0, box.y0, box.x1 - box.x0 + 1, box.y1 - box.y0 + 1);
}

void WebFrontEnd::setTimerEnabled(bool on) {
    timerEnabled_ = on;
    EM_ASM({ Module.mirandelPage.timerEnabled = !!$0; }, on);
}

void WebFrontEnd::quit() {
    EM_ASM({ Module.mirandelPage.quit(); });
}

void WebFrontEnd::reportFault(std::string_view what) {
    const std::string text(what);
    EM_ASM({ Module.mirandelPage.fault(UTF8ToString($0)); }, text.c_str());
}

std::uint64_t WebClock::millis() {
    return static_cast<std::uint64_t>(emscripten_get_now());
}

void WebRandom::reseedFromClock() {
    const auto now = static_cast<std::uint64_t>(emscripten_get_now() * 1000.0);
    const auto browser =
        static_cast<std::uint64_t>(EM_ASM_DOUBLE({ return Math.floor(Math.random() * 4294967296); }));
    std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                      static_cast<std::uint32_t>(browser), static_cast<std::uint32_t>(browser >> 32)};
    gen_.seed(seq);
}

bool WebMusicOutput::load(const std::string& file) {
    // The page holds each tune as an Ogg file named after its MIDI file.
    const std::string name = std::filesystem::path(file).stem().string();
    EM_ASM({ Module.mirandelPage.musicLoad(UTF8ToString($0)); }, name.c_str());
    return true;
}

void WebMusicOutput::unload() {
    EM_ASM({ Module.mirandelPage.musicHalt(); });
}

void WebMusicOutput::start() {
    EM_ASM({ Module.mirandelPage.musicStart(); });
}

void WebMusicOutput::halt() {
    EM_ASM({ Module.mirandelPage.musicHalt(); });
}

void WebEffects::play(int /*soundId*/, const std::string& path, bool /*wait*/) {
    // The page's media files are the shipped ones and never change while it runs, and each look into its
    // file system is a call out to the page's script: a sound's file is found once.
    auto [it, fresh] = files_.try_emplace(path);
    if (fresh) it->second = findMediaFileOrShipped(path);
    const std::string& file = it->second;
    if (file.empty()) return;
    EM_ASM({ Module.mirandelPage.effect(UTF8ToString($0)); }, file.c_str());
}

}  // namespace mirandel
