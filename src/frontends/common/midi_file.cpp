// The Standard MIDI File reader: one bounds-checked cursor over the bytes, a pass over every track that
// collects note and tempo events in ticks, then one tempo map that turns ticks into microseconds.
#include "frontends/common/midi_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>

namespace mirandel {

namespace {

// Over six hours is not a piece of music but a damaged or hostile file; the bound also keeps every
// product below within 64 bits.
constexpr std::int64_t kMaxPlayingTimeUs = std::int64_t{6} * 3600 * 1000 * 1000;
constexpr std::uint32_t kDefaultTempo = 500000;  // microseconds per quarter note (120 per minute)

// Reads big-endian numbers and variable-length quantities; every read checks the bytes it needs first.
class Cursor {
  public:
    Cursor(std::span<const std::uint8_t> bytes, std::size_t pos, std::size_t end)
        : bytes_(bytes), pos_(pos), end_(end) {}

    bool atEnd() const { return pos_ >= end_; }
    std::size_t pos() const { return pos_; }
    std::size_t left() const { return end_ - pos_; }

    bool byte(std::uint8_t& out) {
        if (pos_ >= end_) return false;
        out = bytes_[pos_++];
        return true;
    }
    bool peek(std::uint8_t& out) const {
        if (pos_ >= end_) return false;
        out = bytes_[pos_];
        return true;
    }
    bool bigEndian(int width, std::uint32_t& out) {
        if (left() < std::size_t(width)) return false;
        out = 0;
        for (int i = 0; i < width; ++i) out = out << 8 | bytes_[pos_++];
        return true;
    }
    // At most four bytes (28 bits), as the format allows; a fifth continuation means a damaged file.
    bool varLength(std::uint32_t& out) {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!byte(b)) return false;
            out = out << 7 | (b & 0x7Fu);
            if (!(b & 0x80u)) return true;
        }
        return false;
    }
    bool skip(std::uint32_t n) {
        if (left() < n) return false;
        pos_ += n;
        return true;
    }
    bool tag(const char (&name)[5]) {
        if (left() < 4 || !std::equal(name, name + 4, bytes_.begin() + std::ptrdiff_t(pos_))) return false;
        pos_ += 4;
        return true;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_;
    std::size_t end_;
};

struct NoteEvent {
    std::int64_t tick;
    int track;
    std::uint8_t channel, key, velocity;  // velocity 0 is a release
};

struct TempoEvent {
    std::int64_t tick;
    std::uint32_t usPerQuarter;
};

struct Events {
    std::vector<NoteEvent> notes;
    std::vector<TempoEvent> tempos;
    std::vector<std::int64_t> trackEnds;
};

// Collects one track's notes and tempo changes. Stops at the end-of-track event or at the chunk's end,
// whichever comes first.
bool readTrack(Cursor c, int track, Events& out) {
    std::int64_t tick = 0;
    std::uint8_t running = 0;
    while (!c.atEnd()) {
        std::uint32_t delta = 0;
        if (!c.varLength(delta)) return false;
        tick += delta;

        std::uint8_t status = 0;
        if (!c.peek(status)) return false;
        if (status & 0x80u) {
            c.byte(status);
        } else if (running) {
            status = running;  // running status: the byte just peeked is the first data byte
        } else {
            return false;
        }

        if (status < 0xF0) {
            running = status;
            const std::uint8_t kind = status & 0xF0u;
            const int count = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            std::array<std::uint8_t, 2> data{};
            for (int i = 0; i < count; ++i)
                if (!c.byte(data[i]) || (data[i] & 0x80u)) return false;
            if (kind == 0x90 || kind == 0x80) {
                const std::uint8_t velocity = kind == 0x90 ? data[1] : 0;
                out.notes.push_back({tick, track, std::uint8_t(status & 0x0Fu), data[0], velocity});
            }
        } else if (status == 0xF0 || status == 0xF7) {
            // Sysex. Running status stays as it was: the format cancels it here, but some writers rely on
            // it surviving, and keeping it cannot misread a file that does not.
            std::uint32_t length = 0;
            if (!c.varLength(length) || !c.skip(length)) return false;
        } else if (status == 0xFF) {
            std::uint8_t type = 0;
            std::uint32_t length = 0;
            if (!c.byte(type) || !c.varLength(length) || length > c.left()) return false;
            if (type == 0x2F) break;  // end of track; anything after it is not played
            if (type == 0x51) {
                std::uint32_t tempo = 0;
                if (length != 3 || !c.bigEndian(3, tempo) || tempo == 0) return false;
                out.tempos.push_back({tick, tempo});
            } else {
                c.skip(length);
            }
        } else {
            return false;  // system common and real-time messages do not belong in a file
        }
    }
    out.trackEnds.push_back(tick);
    return true;
}

// Turns ticks into microseconds under the file's tempo changes. Sums are kept in microseconds times
// ticks-per-quarter so that no rounding accumulates from one tempo change to the next.
class TempoMap {
  public:
    TempoMap(std::vector<TempoEvent> tempos, int ticksPerQuarter) : division_(ticksPerQuarter) {
        // The last change written at a tick wins; stable order keeps the file's order among equals.
        std::stable_sort(tempos.begin(), tempos.end(),
                         [](const TempoEvent& a, const TempoEvent& b) { return a.tick < b.tick; });
        limit_ = kMaxPlayingTimeUs * division_;
        segments_.push_back({0, kDefaultTempo, 0});
        for (const TempoEvent& t : tempos) {
            const std::optional<std::int64_t> scaled = scaledUs(t.tick);
            if (!scaled) {
                valid_ = false;
                return;
            }
            if (segments_.back().tick == t.tick)
                segments_.back().usPerQuarter = t.usPerQuarter;
            else
                segments_.push_back({t.tick, t.usPerQuarter, *scaled});
        }
    }

    bool valid() const { return valid_; }

    std::optional<std::int64_t> us(std::int64_t tick) const {
        const std::optional<std::int64_t> scaled = scaledUs(tick);
        if (!scaled) return std::nullopt;
        return *scaled / division_;
    }

  private:
    struct Segment {
        std::int64_t tick;
        std::uint32_t usPerQuarter;
        std::int64_t scaledStart;  // microseconds x division at the segment's first tick
    };

    std::optional<std::int64_t> scaledUs(std::int64_t tick) const {
        auto next = std::upper_bound(segments_.begin(), segments_.end(), tick,
                                     [](std::int64_t t, const Segment& s) { return t < s.tick; });
        const Segment& s = *std::prev(next);
        const std::int64_t ticks = tick - s.tick;
        // Checked before multiplying: a tick far out would overflow long before it is found too long.
        if (ticks > (limit_ - s.scaledStart) / std::int64_t{s.usPerQuarter}) return std::nullopt;
        return s.scaledStart + ticks * std::int64_t{s.usPerQuarter};
    }

    std::int64_t division_;
    std::int64_t limit_;
    std::vector<Segment> segments_;
    bool valid_ = true;
};

// Pairs each release with the earliest sounding note of its channel and key, in the order of the merged
// tracks. A note still down when its track ends lasts to that end.
bool pairNotes(Events& events, const TempoMap& tempo, MidiFile& file) {
    std::stable_sort(events.notes.begin(), events.notes.end(), [](const NoteEvent& a, const NoteEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.track < b.track;
    });
    struct Open {
        std::size_t note;
        int track;
    };
    std::map<int, std::vector<Open>> sounding;  // channel * 128 + key -> notes in order of their starts
    for (const NoteEvent& e : events.notes) {
        const std::optional<std::int64_t> at = tempo.us(e.tick);
        if (!at) return false;
        std::vector<Open>& open = sounding[e.channel * 128 + e.key];
        if (e.velocity > 0) {
            open.push_back({file.notes.size(), e.track});
            file.notes.push_back({*at, *at, e.channel, e.key, e.velocity, true});
        } else if (open.empty()) {
            ++file.strayNoteOffs;
        } else {
            file.notes[open.front().note].endUs = *at;
            open.erase(open.begin());
        }
    }
    for (const auto& [channelKey, open] : sounding) {
        for (const Open& o : open) {
            const std::optional<std::int64_t> end = tempo.us(events.trackEnds[o.track]);
            if (!end) return false;
            file.notes[o.note].endUs = *end;
            file.notes[o.note].released = false;
        }
    }
    return true;
}

}  // namespace

std::optional<MidiFile> readMidiFile(std::span<const std::uint8_t> bytes) {
    Cursor c(bytes, 0, bytes.size());
    std::uint32_t headerLength = 0, format = 0, trackCount = 0, division = 0;
    if (!c.tag("MThd") || !c.bigEndian(4, headerLength) || headerLength < 6 || headerLength > c.left())
        return std::nullopt;
    const std::size_t afterHeader = c.pos() + headerLength;
    c.bigEndian(2, format);
    c.bigEndian(2, trackCount);
    c.bigEndian(2, division);
    // Timecode divisions (top bit set) are not used by General MIDI music and are not timed here.
    if (format > 1 || trackCount == 0 || (format == 0 && trackCount != 1) || division == 0 ||
        (division & 0x8000u))
        return std::nullopt;
    c = Cursor(bytes, afterHeader, bytes.size());

    MidiFile file;
    file.format = int(format);
    file.trackCount = int(trackCount);
    file.ticksPerQuarter = int(division);

    // Every declared track must be present; chunks of other kinds between them are skipped. A chunk
    // shorter than its header is as damaged as one running past the end: each must fit in what is left.
    Events events;
    for (int track = 0; track < int(trackCount);) {
        std::uint32_t length = 0;
        if (c.left() < 8) return std::nullopt;
        const bool isTrack = c.tag("MTrk");
        if (!isTrack) c.skip(4);
        if (!c.bigEndian(4, length) || length > c.left()) return std::nullopt;
        if (isTrack) {
            if (!readTrack(Cursor(bytes, c.pos(), c.pos() + length), track, events)) return std::nullopt;
            ++track;
        }
        c.skip(length);
    }

    const TempoMap tempo(std::move(events.tempos), int(division));
    if (!tempo.valid() || !pairNotes(events, tempo, file)) return std::nullopt;
    std::int64_t lastEndUs = 0;
    for (const MidiNote& n : file.notes) lastEndUs = std::max(lastEndUs, n.endUs);
    file.playingTimeMs = (lastEndUs + 500) / 1000;
    const std::optional<std::int64_t> endUs =
        tempo.us(*std::max_element(events.trackEnds.begin(), events.trackEnds.end()));
    if (!endUs) return std::nullopt;
    file.endMs = (*endUs + 500) / 1000;
    return file;
}

std::optional<std::int64_t> midiFilePlayingTimeMs(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
        if (bytes.size() > kMaxMidiFileBytes) return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    const std::optional<MidiFile> file = readMidiFile(bytes);
    if (!file) return std::nullopt;
    return file->playingTimeMs;
}

}  // namespace mirandel
