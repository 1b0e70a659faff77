// The browser page's services, each a call into the page's script.
#include "frontends/web/web_platform.h"

#include <emscripten.h>

#include <filesystem>

#include "frontends/common/media_device.h"

namespace mirandel {

void WebFrontEnd::attach(Surfaces& surfaces) {
    surfaces_ = &surfaces;
    setScale(surfaces.scale());
}

void WebFrontEnd::setScale(int n) {
    if (!surfaces_) return;
    if (n != surfaces_->scale()) surfaces_->setScale(n);
    picture_.assign(std::size_t(layout::kClientW) * n * layout::kClientH * n, 0);
    whole_ = true;
}

void WebFrontEnd::show() {
    if (!surfaces_) return;
    const PixelBox box =
        whole_ ? PixelBox{0, 0, layout::kClientW - 1, layout::kClientH - 1} : changedPart(*surfaces_);
    if (box.empty()) return;
    whole_ = false;
    const int n = surfaces_->scale(), w = layout::kClientW * n;
    composeScaledWindowPart(*surfaces_, picture_.data(), w, box);
    markShown(*surfaces_);
    // The game's pixels are 0x00RRGGBB; the canvas reads bytes R, G, B, A, which in the page's
    // little-endian memory is the word 0xAABBGGRR.
    const int x0 = box.x0 * n, x1 = (box.x1 + 1) * n, y0 = box.y0 * n, y1 = (box.y1 + 1) * n;
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = &picture_[std::size_t(y) * std::size_t(w)];
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = row[x];
            row[x] = 0xFF000000u | (p & 0xFFu) << 16 | (p & 0xFF00u) | (p >> 16 & 0xFFu);
        }
    }
    EM_ASM({ Module.mirandelPage.show(HEAPU8.subarray($0, $0 + $1 * $2 * 4), $1, $2, $3, $4, $5, $6); },
           picture_.data(), w, layout::kClientH * n, x0, y0, x1 - x0, y1 - y0);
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
