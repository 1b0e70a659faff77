// The MIDI reader that times the background music: hand-made files whose playing time is worked out by
// hand, and damaged files that must be refused without reading past their end or hanging.
#include "frontends/common/midi_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace mirandel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the parts in the order given, so a test file reads top to bottom as header, then chunks,
// then events.
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A chunk is its four-character tag, then the body length as four big-endian bytes, then the body,
// so a six-byte body gives 00 00 00 06. Only the first four characters of tag are copied.
Bytes chunk(const char* tag, const Bytes& body) {
    Bytes out(tag, tag + 4);
    const std::size_t n = body.size();
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(n >> shift));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The six-byte header body holds the format, the track count and the ticks per quarter, each as
// two big-endian bytes. The format's high byte is always 0, and a division of 480 (0x01E0) becomes
// 0x01, 0xE0.
Bytes header(int format, int tracks, int division) {
    return chunk("MThd", {0, std::uint8_t(format), std::uint8_t(tracks >> 8), std::uint8_t(tracks),
                          std::uint8_t(division >> 8), std::uint8_t(division)});
}

Bytes track(const Bytes& events) {
    return chunk("MTrk", events);
}

// Delta 0, then meta type 0x2F with an empty body: the end-of-track event.
const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};
const Bytes kTempo500000 = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};  // 120 quarters a minute

// The worked example: 480 ticks a quarter; 500000 us a quarter until tick 960, then 250000.
// The last release is at tick 1440: 960 ticks x 500000 / 480 = 1000 ms, then 480 x 250000 / 480 = 250 ms.
// The notes use running status; a track name, a sysex and a program change come before them.
Bytes tempoChangeFile() {
    // The delta 0x87 0x40 is a variable-length number of 7-bit groups, where a set high bit means
    // more groups follow: 7×128 + 64 = 960 ticks. The tempo bytes 0x03D090 are 250000.
    const Bytes conductor = cat({kTempo500000, {0x87, 0x40, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90}, kEnd});
    // 0x83 0x60 is 3×128 + 96 = 480 ticks, and the second release comes 960 ticks later, at 1440.
    // Under running status a byte below 0x80 is read as data for the last note-on, so 0x3C and
    // 0x40 are keys 60 and 64.
    const Bytes notes = cat({{0x00, 0xFF, 0x03, 0x04, 'L', 'e', 'a', 'd'},
                             {0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7},
                             {0x00, 0xC0, 0x49},          // a program change has one data byte
                             {0x00, 0x90, 0x3C, 0x50},    // C4 on at 0
                             {0x83, 0x60, 0x3C, 0x00},    // released at 480 (running status, velocity 0)
                             {0x00, 0x40, 0x50},          // E4 on at 480
                             {0x87, 0x40, 0x40, 0x00}});  // released at 1440; no end-of-track event
    return cat({header(1, 2, 480), track(conductor), track(notes)});
}

// playingTimeMs stops at the last note's release, while endMs runs on through trailing events, so
// the controller case expects 500 against 3500.
TEST(MidiFile, TimesFilesToTheEndOfTheirLastNote) {
    struct Case {
        const char* name;
        Bytes file;
        std::int64_t playingTimeMs;
        std::int64_t endMs;
        std::size_t notes;
        int strayNoteOffs;
    };
    // At the default 500000 us a quarter, 480 ticks with a division of 480 is one quarter, or 500
    // ms, which is why most cases below expect 500.
    const Bytes oneBeat = {0x00, 0x90, 0x3C, 0x40, 0x83, 0x60, 0x80, 0x3C, 0x40};  // C4 for 480 ticks
    // Worked numbers: after the release at 480, deltas of 960 and 0x8F 0x00 = 1920 end the track
    // at tick 3360, which is 3500 ms. Tempo 0x0F4240 is 1000000 us, so the same beat lasts 1000
    // ms. With division 96, the unreleased note's 0x81 0x40 = 192 ticks is two quarters, or 1000
    // ms.
    const Case cases[] = {
        {"tempo change, running status, meta and sysex skipped", tempoChangeFile(), 1250, 1250, 2, 0},
        {"format 0 at the default tempo", cat({header(0, 1, 480), track(cat({oneBeat, kEnd}))}), 500, 500, 1,
         0},
        {"controllers and silence after the last note do not count",
         cat({header(0, 1, 480),
              track(cat({oneBeat, {0x87, 0x40, 0xB0, 0x78, 0x00, 0x8F, 0x00, 0xFF, 0x2F, 0x00}}))}),
         500, 3500, 1, 0},
        {"a tempo in a later track applies to the notes of an earlier one",
         cat({header(1, 2, 480), track(cat({oneBeat, kEnd})),
              track({0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x00, 0xFF, 0x2F, 0x00})}),
         1000, 1000, 1, 0},
        {"a note never released lasts to the end of its track",
         cat({header(0, 1, 96), track({0x00, 0x91, 0x40, 0x40, 0x81, 0x40, 0xFF, 0x2F, 0x00})}), 1000, 1000,
         1, 0},
        {"a release of a key not sounding is counted, not paired",
         cat({header(0, 1, 480), track(cat({{0x00, 0x80, 0x3E, 0x40}, oneBeat, kEnd}))}), 500, 500, 1, 1},
        {"a file without notes lasts nothing", cat({header(1, 1, 480), track(cat({kTempo500000, kEnd}))}), 0,
         0, 0, 0},
        {"chunks of other kinds and a longer header are skipped",
         cat({chunk("MThd", {0, 0, 0, 1, 0x01, 0xE0, 0xAA, 0xBB}), chunk("XTRA", {1, 2, 3}),
              track(cat({oneBeat, kEnd}))}),
         500, 500, 1, 0},
        {"bytes after the end-of-track event are not played",
         cat({header(0, 1, 480),
              track(cat({oneBeat, kEnd, {0x00, 0x90, 0x3C, 0x40, 0x8F, 0x00, 0x3C, 0x00}}))}),
         500, 500, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<MidiFile> file = readMidiFile(c.file);
        // ASSERT returns from the whole test, so a refused file stops the remaining cases instead
        // of dereferencing an empty optional.
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(file->playingTimeMs, c.playingTimeMs);
        EXPECT_EQ(file->endMs, c.endMs);
        EXPECT_EQ(file->notes.size(), c.notes);
        EXPECT_EQ(file->strayNoteOffs, c.strayNoteOffs);
    }
}

TEST(MidiFile, PairsNotesAndPlacesThemInTime) {
    const std::optional<MidiFile> file = readMidiFile(tempoChangeFile());
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->format, 1);
    EXPECT_EQ(file->trackCount, 2);
    // Asserted, not expected, so notes[1] below is never read from a shorter vector.
    ASSERT_EQ(file->notes.size(), 2u);
    const MidiNote& c4 = file->notes[0];
    const MidiNote& e4 = file->notes[1];
    EXPECT_EQ(c4.key, 60);
    EXPECT_EQ(c4.startUs, 0);
    // Released at tick 480, all of it under the first tempo: 480 × 500000 / 480 = 500000 us.
    EXPECT_EQ(c4.endUs, 500000);
    EXPECT_EQ(e4.key, 64);
    EXPECT_EQ(e4.startUs, 500000);
    // 1000000 us takes it to tick 960, then 480 ticks at 250000 us a quarter add 250000.
    EXPECT_EQ(e4.endUs, 1250000);
    EXPECT_TRUE(e4.released);

    // Two notes of one key overlap: each release ends the earliest one still sounding.
    const std::optional<MidiFile> overlap =
        readMidiFile(cat({header(0, 1, 480), track({0x00, 0x90, 0x3C, 0x40, 0x81, 0x70, 0x3C, 0x41, 0x81,
                                                    0x70, 0x3C, 0x00, 0x83, 0x60, 0x3C, 0x00})}));
    ASSERT_TRUE(overlap.has_value());
    ASSERT_EQ(overlap->notes.size(), 2u);
    // The deltas 0x81 0x70 are 240 ticks, or 250000 us. The second note starts at tick 240, the
    // velocity-0 release at 480 ends the first note at 500000 us, and the last release, 480 ticks
    // later at tick 960, ends the second at 1000000 us.
    EXPECT_EQ(overlap->notes[0].endUs, 500000);
    EXPECT_EQ(overlap->notes[1].velocity, 0x41);
    EXPECT_EQ(overlap->notes[1].startUs, 250000);
    EXPECT_EQ(overlap->notes[1].endUs, 1000000);
}

TEST(MidiFile, RefusesDamagedAndAbsurdFiles) {
    struct Case {
        const char* name;
        Bytes file;
    };
    // The single delta byte 0x60 is 96 ticks; the release uses running status, and the track has
    // no end-of-track event.
    const Bytes good = cat({header(0, 1, 480), track({0x00, 0x90, 0x3C, 0x40, 0x60, 0x3C, 0x00})});
    const auto withTrack = [](const Bytes& events) { return cat({header(0, 1, 480), track(events)}); };
    // The truncated header keeps 11 of the header chunk's 14 bytes. 0xE728 has its top bit set,
    // which is the standard's timecode form of division. The endless delta has five bytes, one
    // more than a MIDI variable-length number may use.
    const Case cases[] = {
        {"empty", {}},
        {"truncated header", Bytes(good.begin(), good.begin() + 11)},
        {"not a MIDI file", cat({chunk("RIFF", {0, 0, 0, 1, 1, 0xE0}), track(kEnd)})},
        {"header length past the end", cat({{'M', 'T', 'h', 'd', 0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1, 1, 0xE0}})},
        {"header too short", cat({chunk("MThd", {0, 0, 0, 1}), track(kEnd)})},
        {"format 2", cat({header(2, 1, 480), track(kEnd)})},
        {"format 0 with two tracks", cat({header(0, 2, 480), track(kEnd), track(kEnd)})},
        {"no tracks", cat({header(1, 0, 480), track(kEnd)})},
        {"division 0", cat({header(0, 1, 0), track(kEnd)})},
        {"timecode division", cat({header(0, 1, 0xE728), track(kEnd)})},
        {"fewer tracks than declared", cat({header(1, 3, 480), track(kEnd)})},
        {"an absurd track count", cat({header(1, 65535, 480), track(kEnd)})},
        {"track length past the end", Bytes(good.begin(), good.end() - 1)},
        {"a chunk cut inside its own header", cat({header(0, 1, 480), {'M', 'T', 'r', 'k', 0, 0}})},
        {"a delta time that never ends", withTrack({0x80, 0x80, 0x80, 0x80, 0x00, 0x90, 0x3C, 0x40})},
        {"a delta time cut by the end of the track", withTrack({0x00, 0x90, 0x3C, 0x40, 0x83})},
        {"note data cut by the end of the track", withTrack({0x00, 0x90, 0x3C})},
        {"a data byte with no running status", withTrack({0x00, 0x3C, 0x40})},
        {"a status byte where data belongs", withTrack({0x00, 0x90, 0x3C, 0x90, 0x40})},
        {"a meta event longer than its track", withTrack({0x00, 0xFF, 0x01, 0x10, 'a', 'b'})},
        {"a meta length that never ends", withTrack({0x00, 0xFF, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
        {"a sysex longer than its track", withTrack({0x00, 0xF0, 0x05, 0x7E, 0xF7})},
        {"a tempo of two bytes", withTrack({0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1, 0x00, 0xFF, 0x2F, 0x00})},
        {"a tempo of zero", withTrack({0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00})},
        {"a real-time byte in the track", withTrack({0x00, 0xF8})},
        // The slowest tempo, one tick a quarter and the longest delta: about 140 years in one step.
        {"a playing time of years", cat({header(0, 1, 1), track({0x00, 0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFF, 0x00,
                                                                 0x90, 0x3C, 0x40, 0xFF, 0xFF, 0xFF, 0x7F,
                                                                 0x3C, 0x00})})},
        // Twenty steps of 2,000,000 ticks at the default tempo: 35 minutes each, nearly 12 hours in all.
        {"a playing time of hours", [] {
             Bytes events = {0x00, 0x90, 0x3C, 0x40};
             // 0xFA 0x89 0x00 is 122×16384 + 9×128 = 2000000 ticks. Each step is followed by a
             // control change, so the note started before the loop stays held through all twenty.
             for (int i = 0; i < 20; ++i) events.insert(events.end(), {0xFA, 0x89, 0x00, 0xB0, 0x07, 0x64});
             events.insert(events.end(), {0x00, 0x80, 0x3C, 0x00});
             return cat({header(0, 1, 480), track(events)});
         }()},
    };
    // The base file must read, so the cut-down copies of it below fail because of their cut alone.
    ASSERT_TRUE(readMidiFile(good).has_value());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(readMidiFile(c.file).has_value());
    }
}

TEST(MidiFile, ReadsFromDiskWithinItsSizeLimit) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("midi_file_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto write = [&](const char* name, const Bytes& bytes) {
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before the path is handed back.
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return (dir / name).string();
    };
    EXPECT_EQ(midiFilePlayingTimeMs(write("tune.mid", tempoChangeFile())), 1250);
    EXPECT_EQ(midiFilePlayingTimeMs((dir / "missing.mid").string()), std::nullopt);
    // A good file padded past the limit: the padding would be ignored, but the file is not read at all.
    Bytes padded = tempoChangeFile();
    // Zeros bring the size to one byte past kMaxMidiFileBytes.
    padded.resize(kMaxMidiFileBytes + 1, 0);
    EXPECT_EQ(midiFilePlayingTimeMs(write("huge.mid", padded)), std::nullopt);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mirandel
