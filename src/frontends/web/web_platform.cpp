// The browser page's services, each a call into the page's script.
#include "frontends/web/web_platform.h"

#include <emscripten.h>
#include <wasm_simd128.h>

#include <filesystem>
#include <utility>

#include "frontends/common/media_device.h"

namespace mirandel {

void WebFrontEnd::attach(Surfaces& surfaces) {
    surfaces_ = &surfaces;
    setScale(surfaces.scale());
}

void WebFrontEnd::setScale(int n) {
    if (!surfaces_) return;
    if (n != surfaces_->scale()) surfaces_->setScale(n);
    const std::size_t size = std::size_t(layout::kClientW) * n * layout::kClientH * n;
    shown_.assign(size, 0);
    picture_.assign(size, 0);
    composed_.assign(size, 0);
    whole_ = true;
}

namespace {

bool sameFour(const std::uint32_t* a, const std::uint32_t* b) {
    return !wasm_v128_any_true(wasm_v128_xor(wasm_v128_load(a), wasm_v128_load(b)));
}

// The first and last columns in [x0, x1) where the rows differ, four pixels a step; {x1, x0} when none.
std::pair<int, int> differingColumns(const std::uint32_t* a, const std::uint32_t* b, int x0, int x1) {
    int first = x0;
    while (first + 4 <= x1 && sameFour(a + first, b + first)) first += 4;
    while (first < x1 && a[first] == b[first]) ++first;
    if (first == x1) return {x1, x0};
    int last = x1;
    while (last - 4 > first && sameFour(a + last - 4, b + last - 4)) last -= 4;
    while (a[last - 1] == b[last - 1]) --last;
    return {first, last - 1};
}

}  // namespace

void WebFrontEnd::show() {
    if (!surfaces_) return;
    const bool whole = whole_;
    const PixelBox box =
        whole ? PixelBox{0, 0, layout::kClientW - 1, layout::kClientH - 1} : changedPart(*surfaces_);
    if (box.empty()) return;
    whole_ = false;
    const int n = surfaces_->scale(), w = layout::kClientW * n;
    composeScaledWindowPart(*surfaces_, composed_.data(), w, box);
    markShown(*surfaces_);
    // Only the pixels that changed are taken into the canvas's picture; the game's pixels are 0x00RRGGBB,
    // and the canvas reads bytes R, G, B, A, which in the page's little-endian memory is 0xAABBGGRR.
    const int x0 = box.x0 * n, x1 = (box.x1 + 1) * n, y0 = box.y0 * n, y1 = (box.y1 + 1) * n;
    PixelBox put;
    for (int y = y0; y < y1; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(w);
        const auto [from, to] =
            whole ? std::pair{x0, x1 - 1} : differingColumns(&composed_[row], &shown_[row], x0, x1);
        if (from > to) continue;
        put.add({from, y, to, y});
        for (int x = from; x <= to; ++x) {
            const std::uint32_t p = composed_[row + x];
            shown_[row + x] = p;
            picture_[row + x] = 0xFF000000u | (p & 0xFFu) << 16 | (p & 0xFF00u) | (p >> 16 & 0xFFu);
        }
    }
    if (put.empty()) return;
    EM_ASM({ Module.mirandelPage.show(HEAPU8.subarray($0, $0 + $1 * $2 * 4), $1, $2, $3, $4, $5, $6); },
           picture_.data(), w, layout::kClientH * n, put.x0, put.y0, put.x1 - put.x0 + 1,
           put.y1 - put.y0 + 1);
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
