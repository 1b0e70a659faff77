// Reads a Standard MIDI File far enough to know when its music ends. SDL_mixer keeps a MIDI piece
// "playing" for seconds after its last note and cannot rewind it, so the music device times the piece
// itself and restarts it right after the last note. The reader trusts nothing in the file: a damaged or
// absurd file is refused, never read past its end and never looped over forever.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mirandel {

// One sounding note, from its note-on to its release, in microseconds from the start of the piece.
struct MidiNote {
    std::int64_t startUs = 0;
    std::int64_t endUs = 0;
    std::uint8_t channel = 0;  // 0..15; 9 is the General MIDI drum channel
    std::uint8_t key = 0;
    std::uint8_t velocity = 0;
    bool released = true;  // false when the track ended with the key still down; endUs is the track's end
};

struct MidiFile {
    int format = 0;  // 0 or 1
    int trackCount = 0;
    int ticksPerQuarter = 0;
    std::vector<MidiNote> notes;  // in the order they start
    int strayNoteOffs = 0;        // releases of keys that were not sounding
    // From the start to the end of the last note: trailing controllers, silence and end-of-track events
    // after it do not count. A file without notes lasts 0 ms.
    std::int64_t playingTimeMs = 0;
    std::int64_t endMs = 0;  // the end of the longest track, silence and trailing controllers included
};

// Files larger than this are not music we ship or could play; midiFilePlayingTimeMs refuses them unread.
inline constexpr std::size_t kMaxMidiFileBytes = 4 * 1024 * 1024;

// Parses a format 0 or 1 file. Tempo changes in any track apply to all; running status is honoured;
// sysex and meta events other than the tempo are skipped. Refused (nullopt): anything but "MThd" with
// format 0 or 1, a timecode division, a chunk or event running past the end of its data, a variable-length
// number over four bytes, a data byte with no running status, a tempo of zero, or a playing time over
// six hours.
std::optional<MidiFile> readMidiFile(std::span<const std::uint8_t> bytes);

// The playing time of the file at path in milliseconds, or nullopt when it cannot be read or is refused.
std::optional<std::int64_t> midiFilePlayingTimeMs(const std::string& path);

}  // namespace mirandel
