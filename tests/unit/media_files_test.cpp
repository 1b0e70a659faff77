// The shipped music and effects, as the players will meet them: each effect a short, clean 16-bit mono
// PCM WAV that starts and ends in silence without clipping, each tune a MIDI file that our reader times
// within its intended length, with every note released and the file ending right after the last one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../test_paths.h"
#include "frontends/common/midi_file.h"

namespace mirandel {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readMedia(const std::string& name) {
    std::ifstream in(testpaths::mediaDir() + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t le(const Bytes& b, std::size_t at, int width) {
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = v << 8 | b[at + std::size_t(i)];
    return v;
}

struct Wav {
    std::uint32_t format = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0, bits = 0;
    std::vector<int> samples;
};

// Walks the RIFF chunks as any player would, so a file that only happens to have the usual 44-byte
// header is not taken on trust.
testing::AssertionResult readWav(const Bytes& b, Wav& wav) {
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return testing::AssertionFailure() << "not RIFF/WAVE";
    if (le(b, 4, 4) != b.size() - 8) return testing::AssertionFailure() << "RIFF size is not the file's";
    bool haveFormat = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + 4));
        const std::uint32_t size = le(b, at + 4, 4);
        if (size > b.size() - at - 8) return testing::AssertionFailure() << id << " runs past the end";
        if (id == "fmt ") {
            if (size < 16) return testing::AssertionFailure() << "short fmt chunk";
            wav.format = le(b, at + 8, 2);
            wav.channels = le(b, at + 10, 2);
            wav.rate = le(b, at + 12, 4);
            wav.byteRate = le(b, at + 16, 4);
            wav.blockAlign = le(b, at + 20, 2);
            wav.bits = le(b, at + 22, 2);
            haveFormat = true;
        } else if (id == "data") {
            if (size % 2) return testing::AssertionFailure() << "odd data size";
            for (std::size_t i = 0; i < size; i += 2)
                wav.samples.push_back(std::int16_t(std::uint16_t(le(b, at + 8 + i, 2))));
            haveData = true;
        }
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData) return testing::AssertionFailure() << "no fmt or no data chunk";
    return testing::AssertionSuccess();
}

TEST(MediaFiles, EffectsAreShortCleanPcmThatStartsAndEndsInSilence) {
    const int kMinusThreeDb = 23197;  // 32767 x 10^(-3/20): headroom below full scale
    const int kMinusTwentyDb = 3277;  // quieter than this would hardly be heard over the music
    const int kNearSilence = 33;      // -60 dB of full scale
    for (const char* name : {"S1.WAV", "S2.WAV"}) {
        SCOPED_TRACE(name);
        Wav wav;
        ASSERT_TRUE(readWav(readMedia(name), wav));
        EXPECT_EQ(wav.format, 1u) << "PCM";
        EXPECT_EQ(wav.channels, 1u);
        EXPECT_EQ(wav.bits, 16u);
        EXPECT_TRUE(wav.rate == 44100 || wav.rate == 22050) << wav.rate;
        EXPECT_EQ(wav.blockAlign, 2u);
        EXPECT_EQ(wav.byteRate, wav.rate * 2);
        ASSERT_GT(wav.samples.size(), wav.rate / 20) << "at least 50 ms";
        EXPECT_LT(wav.samples.size(), wav.rate / 2) << "under half a second";

        int peak = 0;
        for (int s : wav.samples) peak = std::max(peak, std::abs(s));
        EXPECT_LE(peak, kMinusThreeDb);
        EXPECT_GE(peak, kMinusTwentyDb);
        EXPECT_LE(std::abs(wav.samples.front()), kNearSilence);
        EXPECT_LE(std::abs(wav.samples.back()), kNearSilence);
        // A smooth decay rather than a cut: the last 10 ms are 40 dB under the peak.
        double energy = 0;
        const std::size_t tail = wav.rate / 100;
        for (std::size_t i = wav.samples.size() - tail; i < wav.samples.size(); ++i)
            energy += double(wav.samples[i]) * wav.samples[i];
        EXPECT_LT(std::sqrt(energy / double(tail)), peak / 100.0);
    }
}

TEST(MediaFiles, TunesLastWithinTheirRangesAndReleaseEveryNote) {
    struct Case {
        const char* name;
        std::int64_t minMs, maxMs;
    };
    const Case cases[] = {
        {"B_034gmw.Mid", 60000, 90000},  // construction: calm and long
        {"A_084gmw.Mid", 45000, 60000},  // business: one traded month's worth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<MidiFile> file = readMidiFile(readMedia(c.name));
        ASSERT_TRUE(file.has_value());
        EXPECT_GE(file->playingTimeMs, c.minMs);
        EXPECT_LE(file->playingTimeMs, c.maxMs);
        EXPECT_EQ(file->strayNoteOffs, 0);
        EXPECT_TRUE(std::all_of(file->notes.begin(), file->notes.end(), [](const MidiNote& n) {
            return n.released && n.endUs > n.startUs;
        })) << "a note hangs or never sounds";
        // The file ends right after the last note, so the player stops with the music.
        EXPECT_LE(file->endMs - file->playingTimeMs, 100);
    }
}

}  // namespace
}  // namespace mirandel
