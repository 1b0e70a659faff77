// A small synthesis text to a mono 16-bit PCM WAV: a sum of sine tones, each with its own start, pitch
// glide and envelope.
//
// One statement a line; '#' starts a comment:
//
//   rate   44100        samples a second
//   length 300          milliseconds
//   peak   -4           the loudest sample, in dB below full scale (the sum is scaled to it)
//   fade   40           milliseconds of raised-cosine fade at the end, so that the last sample is silent
//   tone   at=0 freq=1318.5 level=1 attack=3 decay=70
//   tone   at=0 freq=880 to=1320 glide=25 level=0.8 attack=2 decay=40
//
// A tone starts at `at` ms, rises from silence to `level` along a half cosine over `attack` ms (never a
// jump, so the effect starts without a click) and then dies away exponentially, falling by 1/e every
// `decay` ms. With `to` and `glide` its frequency moves from freq to `to` Hz, evenly in pitch, over the
// first `glide` ms. All numbers are decimal.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "mediagen.h"

namespace mediagen {

namespace {

struct Tone {
    double at = 0, freq = 0, to = 0, glide = 0, level = 0, attack = 1, decay = 0;
};

struct Effect {
    int rate = 0;
    double length = 0, peak = 1, fade = 0;
    std::vector<Tone> tones;
};

[[noreturn]] void fail(const std::string& source, int line, const std::string& message) {
    throw SourceError(source + ":" + std::to_string(line) + ": " + message);
}

double number(const std::string& word, double low, double high, const std::string& source, int line) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != word.size() || !(value >= low && value <= high))
        fail(source, line,
             "'" + word + "' is not a number from " + std::to_string(low) + " to " + std::to_string(high));
    return value;
}

Effect readEffect(const std::string& text, const std::string& source) {
    Effect e;
    std::istringstream lines(text);
    int n = 0;
    for (std::string raw; std::getline(lines, raw);) {
        ++n;
        std::istringstream words(raw.substr(0, raw.find('#')));
        std::string keyword, value;
        if (!(words >> keyword)) continue;
        if (keyword == "tone") {
            Tone t;
            std::map<std::string, double*> fields = {
                {"at", &t.at},       {"freq", &t.freq},     {"to", &t.to},      {"glide", &t.glide},
                {"level", &t.level}, {"attack", &t.attack}, {"decay", &t.decay}};
            for (std::string w; words >> w;) {
                const std::size_t eq = w.find('=');
                auto field = fields.find(w.substr(0, eq));
                if (eq == std::string::npos || field == fields.end())
                    fail(source, n, "unknown tone setting '" + w + "'");
                *field->second = number(w.substr(eq + 1), 0, 100000, source, n);
            }
            if (t.freq <= 0 || t.level <= 0 || t.attack <= 0 || t.decay <= 0)
                fail(source, n, "a tone needs freq, level, attack and decay above zero");
            if ((t.to > 0) != (t.glide > 0)) fail(source, n, "a glide needs both to and glide");
            e.tones.push_back(t);
            continue;
        }
        words >> value;
        if (keyword == "rate")
            e.rate = int(number(value, 8000, 96000, source, n));
        else if (keyword == "length")
            e.length = number(value, 1, 10000, source, n);
        else if (keyword == "peak")
            e.peak = number(value, -60, -0.1, source, n);
        else if (keyword == "fade")
            e.fade = number(value, 0, 10000, source, n);
        else
            fail(source, n, "unknown statement '" + keyword + "'");
    }
    if (e.rate == 0 || e.length == 0 || e.peak > 0 || e.tones.empty())
        fail(source, n, "rate, length, peak and at least one tone are needed");
    if (e.fade > e.length) fail(source, n, "the fade is longer than the effect");
    return e;
}

std::vector<double> render(const Effect& e) {
    const std::size_t count = std::size_t(std::llround(e.length * e.rate / 1000));
    std::vector<double> out(count, 0.0);
    for (const Tone& t : e.tones) {
        double phase = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double ms = double(i) * 1000 / e.rate - t.at;
            if (ms < 0) continue;
            double envelope = ms < t.attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * ms / t.attack)
                                            : std::exp(-(ms - t.attack) / t.decay);
            double freq = t.freq;
            if (t.glide > 0) freq *= std::pow(t.to / t.freq, std::min(ms, t.glide) / t.glide);
            out[i] += t.level * envelope * std::sin(phase);
            phase += 2 * std::numbers::pi * freq / e.rate;
        }
    }
    const std::size_t fadeCount = std::size_t(std::llround(e.fade * e.rate / 1000));
    for (std::size_t k = 0; k < fadeCount && k < count; ++k) {
        // k = 0 is the last sample, which the fade brings to exactly zero.
        out[count - 1 - k] *= 0.5 - 0.5 * std::cos(std::numbers::pi * double(k) / double(fadeCount));
    }
    double loudest = 0;
    for (double x : out) loudest = std::max(loudest, std::abs(x));
    const double scale = loudest > 0 ? std::pow(10.0, e.peak / 20) / loudest : 0;
    for (double& x : out) x *= scale;
    return out;
}

void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> buildWav(const std::string& text, const std::string& sourceName) {
    const Effect effect = readEffect(text, sourceName);
    const std::vector<double> samples = render(effect);
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
    put(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, std::uint32_t(effect.rate), 4);
    put(out, std::uint32_t(effect.rate) * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(out, dataBytes, 4);
    for (double x : samples) put(out, std::uint32_t(std::uint16_t(std::int16_t(std::lround(x * 32767)))), 2);
    return out;
}

}  // namespace mediagen
