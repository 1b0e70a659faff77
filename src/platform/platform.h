// The small services the game needs from the outside world. The SDL front end and the headless replay
// driver each provide them; the game core only ever sees these interfaces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefault.h"

namespace mirandel {

// 0x00RRGGBB pixels, row-major.
struct Image {
    int w = 0;
    int h = 0;
    // The large pictures' pages are mapped before they are written, in huge pages where the kernel has them
    // (platform/prefault.h).
    std::vector<std::uint32_t, PixelAllocator<std::uint32_t>> px;

    Image() = default;
    Image(int width, int height, std::uint32_t fill = 0) : w(width), h(height) {
        px.assign(std::size_t(width) * height, fill);
    }
    std::uint32_t at(int x, int y) const { return px[std::size_t(y) * w + x]; }
    std::uint32_t& at(int x, int y) { return px[std::size_t(y) * w + x]; }
};

// The window: shows the composed client area and hands control back to the window system.
class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
    // Shows the surfaces' current images.
    virtual void present() = 0;
    // Lets the window system process what is pending (repaints, a close request) in the middle of a handler.
    virtual void pumpEvents() = 0;
    virtual void setTimerEnabled(bool on) = 0;
    // Ends the program once the current handler returns; no further event is handled.
    virtual void quit() = 0;
    // A fault of the program that the game has caught and survived (the player saw an ordinary ending);
    // it must still reach someone who can mend it.
    virtual void reportFault(std::string_view what) = 0;
};

// The two weights of the panels' small text. Larger sizes have one weight.
enum class FontWeight : std::uint8_t { Regular, Bold };

// One rasterised glyph: coverage 0..255 per pixel (0 or 255 in mono), placed relative to the pen and cropped
// to the glyph's ink (a blank has no pixels).
struct Glyph {
    int left = 0;     // from the pen position to the bitmap's left edge
    int top = 0;      // from the baseline up to the bitmap's top row
    int advance = 0;  // pen movement in pixels
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> coverage;
    // The stretches of ink along each row, row by row, so that text is painted a stretch at a time and the
    // blank pixels around and between the strokes cost nothing.
    struct InkRun {
        std::uint16_t row = 0, col = 0, length = 0;
        bool solid = false;  // every pixel fully covered
    };
    std::vector<InkRun> runs;
    // Small text whose bitmap faces lack the character borrows it from the outline face.
    bool borrowed = false;
};

class Font {
  public:
    // The panels' 9-point text: sharp 1-bit glyphs from a 12-dot bitmap font with a regular and a bold face.
    static constexpr int kSmallPixels = 12;

    virtual ~Font() = default;
    // Glyph at a pixel size. Small text comes from the bitmap face of the weight; other sizes from an outline
    // face, anti-aliased, whatever the weight.
    virtual const Glyph& glyph(char32_t c, int pixelSize, FontWeight weight) = 0;
    // Distance from the top of a text line to its baseline, and the height of a line.
    virtual int ascent(int pixelSize) = 0;
    virtual int lineHeight(int pixelSize) = 0;
};

// The background-music device, driven by command strings on the alias "bgm" ("open PATH alias bgm",
// "play bgm notify", "status bgm mode", "seek bgm to start", "STOP bgm", "CLOSE bgm").
// Returns 0 on success; a status query fills reply.
class MusicDevice {
  public:
    virtual ~MusicDevice() = default;
    virtual int send(std::string_view command, std::string* reply) = 0;
};

class EffectPlayer {
  public:
    virtual ~EffectPlayer() = default;
    // Plays a WAV file; wait = true returns when it has finished (the closing sound).
    virtual void play(int soundId, const std::string& path, bool wait) = 0;
};

// Uniform numbers in [0, 1).
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    virtual void reseedFromClock() = 0;
    // An integer draw of n values, 0..n-1: floor(n x r).
    int below(int n) { return static_cast<int>(n * next()); }
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::uint64_t millis() = 0;
};

// Everything the core needs from the platform, handed over once at start.
struct Platform {
    FrontEnd* frontEnd = nullptr;
    Font* font = nullptr;
    MusicDevice* music = nullptr;
    EffectPlayer* effects = nullptr;
    RandomSource* random = nullptr;
    Clock* clock = nullptr;
};

}  // namespace mirandel
