// Note text to a Standard MIDI File (format 1: a conductor track, then one track a voice; 480 ticks a
// quarter note).
//
// The note text has one statement a line; a word that begins with '#' starts a comment (F#4 is a note):
//
//   title   Construction            the piece's name, stored in the file
//   tempo   96                      quarter notes a minute
//   time    4/4                     beats a bar / the note value of a beat
//   voice   flute channel=1 program=74 volume=100 pan=64 reverb=40 chorus=0 velocity=85 gate=90
//           One track. channel 1..16 (10 is the drum channel), program the General MIDI number 1..128
//           (left out on the drum channel); the others are optional, shown with their defaults. Only
//           the drum channel may be shared by several voices.
//   section A
//           The lines below, up to the next section or form, belong to section A. Each is a voice's name
//           followed by bars, '|' between them:
//     flute | C5/8 D5 F5/4 A5 G5/8 F5 | A5/4. G5/8 F5/4 D5 |
//           More lines of the same voice continue where the last one stopped. A voice left out of a
//           section rests through it.
//   form    A A B A                 the order the sections are played in; the piece ends after the last
//
// A note is a letter A-G, an optional # or b and an octave (C4 is middle C, key 60); a chord joins notes
// with '+' (C4+E4+G4); r is a rest; on channel 10 the notes are drum names (kick, snare, hat, ... as in
// kDrums below). The length follows a slash: /1 /2 /4 /8 /16 /32, then '.' for dotted or 't' for a
// triplet; a note without a length keeps the one before it in the same section and voice. After the
// length, ' plays the note short (staccato), > accents it and ~ ties it to the next note, which must have
// the same pitches. The words pp p mp mf f ff set the loudness of the notes that follow, until the end of
// the section. Every bar must add up to the time signature and every voice of a section must have the
// same number of bars; a slip stops the tool with its line.
//
// A note sounds for gate percent of its length but ends at most a 32nd note early, so that long notes
// stay joined; a staccato note sounds for half its length. A 32nd note after the last release every
// channel gets "all sound off" and the file ends: a player that waits for the sound to die away is done
// at once, and the music device can restart the piece right on the next downbeat.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "mediagen.h"

namespace mediagen {

namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kWholeNote = 4 * kTicksPerQuarter;
constexpr int kMaxEarlyRelease = kWholeNote / 32;
constexpr int kTail = kWholeNote / 32;
constexpr int kDrumChannel = 9;
constexpr int kAccent = 16;

struct Drum {
    const char* name;
    int key;
};
const Drum kDrums[] = {
    {"kick", 36},     {"rim", 37},    {"snare", 38},  {"clap", 39},    {"hat", 42},     {"pedalhat", 44},
    {"openhat", 46},  {"lotom", 45},  {"midtom", 47}, {"hitom", 50},   {"crash", 49},   {"ride", 51},
    {"ridebell", 53}, {"tamb", 54},   {"splash", 55}, {"cowbell", 56}, {"bongohi", 60}, {"bongolo", 61},
    {"claves", 75},   {"woodhi", 76}, {"woodlo", 77}, {"mutetri", 80}, {"tri", 81},     {"shaker", 82},
};

struct Dynamic {
    const char* word;
    int velocity;
};
const Dynamic kDynamics[] = {{"pp", 40}, {"p", 55}, {"mp", 70}, {"mf", 85}, {"f", 100}, {"ff", 115}};

struct Voice {
    std::string name;
    int channel = -1;  // 0..15
    int program = -1;  // 0..127, or none
    int volume = 100, pan = 64, reverb = 40, chorus = 0, velocity = 85, gate = 90;
};

struct Line {
    int number;
    std::string text;
};

struct Section {
    int line = 0;
    std::map<std::string, std::vector<Line>> voiceLines;
};

struct Note {
    std::int64_t start, end;
    int key, velocity;
};

// What one voice plays in one section, timed from the section's start.
struct Part {
    std::vector<Note> notes;
    int bars = 0;
};

struct Piece {
    std::string title;
    int tempo = 0;
    int beats = 0, beatUnit = 0;
    std::vector<Voice> voices;
    std::map<std::string, Section> sections;
    std::vector<std::string> form;
    int formLine = 0;
};

class Reader {
  public:
    explicit Reader(std::string sourceName) : source_(std::move(sourceName)) {}

    [[noreturn]] void fail(int line, const std::string& message) const {
        throw SourceError(source_ + ":" + std::to_string(line) + ": " + message);
    }

    Piece readPiece(const std::string& text);
    Part readPart(const Piece& piece, const Voice& voice, const std::vector<Line>& lines) const;

  private:
    void readVoice(Piece& piece, std::istringstream& words, int line) const;
    int readInt(const std::string& word, int low, int high, int line) const;
    std::vector<int> readPitches(const std::string& head, bool drums, int line) const;

    std::string source_;
};

std::string withoutComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return line.substr(0, i);
    return line;
}

std::vector<std::string> split(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

int Reader::readInt(const std::string& word, int low, int high, int line) const {
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != word.size() || value < low || value > high)
        fail(line, "'" + word + "' is not a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high));
    return value;
}

void Reader::readVoice(Piece& piece, std::istringstream& words, int line) const {
    Voice v;
    if (!(words >> v.name)) fail(line, "a voice needs a name");
    for (const Voice& other : piece.voices)
        if (other.name == v.name) fail(line, "voice " + v.name + " is declared twice");
    const std::pair<const char*, int*> fields[] = {
        {"channel", &v.channel}, {"program", &v.program}, {"volume", &v.volume},     {"pan", &v.pan},
        {"reverb", &v.reverb},   {"chorus", &v.chorus},   {"velocity", &v.velocity}, {"gate", &v.gate},
    };
    for (std::string w; words >> w;) {
        const std::size_t eq = w.find('=');
        const std::string key = w.substr(0, eq);
        auto field =
            std::find_if(std::begin(fields), std::end(fields), [&](auto& f) { return key == f.first; });
        if (eq == std::string::npos || field == std::end(fields))
            fail(line, "unknown voice setting '" + w + "'");
        const std::string value = w.substr(eq + 1);
        if (key == "channel")
            v.channel = readInt(value, 1, 16, line) - 1;
        else if (key == "program")
            v.program = readInt(value, 1, 128, line) - 1;
        else if (key == "velocity")
            v.velocity = readInt(value, 1, 127, line);
        else if (key == "gate")
            v.gate = readInt(value, 10, 100, line);
        else
            *field->second = readInt(value, 0, 127, line);
    }
    if (v.channel < 0) fail(line, "voice " + v.name + " needs a channel");
    if (v.program < 0 && v.channel != kDrumChannel) fail(line, "voice " + v.name + " needs a program");
    // Drums may be split into several voices (a beat and long cymbals, say); any other channel belongs to
    // one voice, and voices sharing the drum channel must set it up alike.
    for (const Voice& other : piece.voices) {
        if (other.channel != v.channel) continue;
        if (v.channel != kDrumChannel)
            fail(line, "voices " + other.name + " and " + v.name + " share a channel");
        if (other.volume != v.volume || other.pan != v.pan || other.reverb != v.reverb ||
            other.chorus != v.chorus)
            fail(line,
                 "voices " + other.name + " and " + v.name + " share the drum channel with other settings");
    }
    piece.voices.push_back(v);
}

Piece Reader::readPiece(const std::string& text) {
    Piece piece;
    std::istringstream lines(text);
    Section* section = nullptr;
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        ++number;
        const std::string line = withoutComment(raw);
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword)) continue;
        if (keyword == "title") {
            std::getline(words >> std::ws, piece.title);
            while (!piece.title.empty() && std::isspace(static_cast<unsigned char>(piece.title.back())))
                piece.title.pop_back();
        } else if (keyword == "tempo") {
            std::string w;
            words >> w;
            piece.tempo = readInt(w, 20, 300, number);
        } else if (keyword == "time") {
            std::string w;
            words >> w;
            const std::size_t slash = w.find('/');
            if (slash == std::string::npos) fail(number, "time needs beats/unit, such as 4/4");
            piece.beats = readInt(w.substr(0, slash), 1, 16, number);
            piece.beatUnit = readInt(w.substr(slash + 1), 1, 16, number);
            if (kWholeNote % piece.beatUnit != 0 || (piece.beatUnit & (piece.beatUnit - 1)) != 0)
                fail(number, "the beat unit must be 1, 2, 4, 8 or 16");
        } else if (keyword == "voice") {
            readVoice(piece, words, number);
        } else if (keyword == "section") {
            std::string name;
            if (!(words >> name)) fail(number, "a section needs a name");
            if (piece.sections.count(name)) fail(number, "section " + name + " is written twice");
            section = &piece.sections[name];
            section->line = number;
        } else if (keyword == "form") {
            if (!piece.form.empty()) fail(number, "only one form");
            for (std::string name; words >> name;) piece.form.push_back(name);
            piece.formLine = number;
            section = nullptr;
        } else {
            const bool isVoice = std::any_of(piece.voices.begin(), piece.voices.end(),
                                             [&](const Voice& v) { return v.name == keyword; });
            if (!isVoice) fail(number, "'" + keyword + "' is neither a statement nor a declared voice");
            if (!section) fail(number, "notes of " + keyword + " outside a section");
            std::string rest;
            std::getline(words, rest);
            section->voiceLines[keyword].push_back({number, rest});
        }
    }
    if (piece.tempo == 0 || piece.beats == 0) fail(number, "tempo and time are needed");
    if (piece.voices.empty()) fail(number, "no voices");
    if (piece.form.empty()) fail(number, "no form");
    return piece;
}

std::vector<int> Reader::readPitches(const std::string& head, bool drums, int line) const {
    std::vector<int> keys;
    std::size_t from = 0;
    while (from <= head.size()) {
        const std::size_t plus = std::min(head.find('+', from), head.size());
        const std::string name = head.substr(from, plus - from);
        from = plus + 1;
        int key = -1;
        if (drums) {
            for (const Drum& d : kDrums)
                if (name == d.name) key = d.key;
        } else if (name.size() >= 2 && name[0] >= 'A' && name[0] <= 'G') {
            static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
            int semitone = kSemitone[name[0] - 'A'];
            std::size_t i = 1;
            if (name[i] == '#' || name[i] == 'b') semitone += name[i++] == '#' ? 1 : -1;
            const std::string octave = name.substr(i);
            if (octave.size() == 1 && std::isdigit(static_cast<unsigned char>(octave[0])))
                key = 12 * (octave[0] - '0' + 1) + semitone;
        }
        if (key < 0 || key > 127) fail(line, "'" + name + "' is not a " + (drums ? "drum" : "note"));
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            fail(line, "'" + head + "' repeats a note");
        keys.push_back(key);
    }
    return keys;
}

Part Reader::readPart(const Piece& piece, const Voice& voice, const std::vector<Line>& lines) const {
    const int barTicks = piece.beats * (kWholeNote / piece.beatUnit);
    const bool drums = voice.channel == kDrumChannel;
    Part part;
    std::int64_t tick = 0;
    int inBar = 0;  // ticks written in the bar still open
    int length = 0;
    int velocity = voice.velocity;
    struct Tie {
        std::vector<int> keys;
        std::int64_t start;
        int velocity;
    };
    std::optional<Tie> tie;
    int lastLine = lines.empty() ? 0 : lines.back().number;

    const auto sound = [&](const std::vector<int>& keys, std::int64_t start, std::int64_t total, int vel,
                           bool staccato) {
        const std::int64_t early = std::min<std::int64_t>(total * (100 - voice.gate) / 100, kMaxEarlyRelease);
        const std::int64_t sounding = staccato ? total / 2 : total - early;
        for (int key : keys) part.notes.push_back({start, start + sounding, key, vel});
    };

    for (const Line& line : lines) {
        std::string text = line.text;
        for (std::size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 3))
            text.replace(at, 1, " | ");
        for (const std::string& token : split(text)) {
            if (token == "|") {
                if (inBar == 0) continue;  // a bar line that starts a line or follows another
                if (inBar != barTicks)
                    fail(line.number, "bar " + std::to_string(part.bars + 1) + " of " + voice.name +
                                          " holds " + std::to_string(inBar) + " of its " +
                                          std::to_string(barTicks) + " ticks");
                ++part.bars;
                inBar = 0;
                continue;
            }
            auto dynamic = std::find_if(std::begin(kDynamics), std::end(kDynamics),
                                        [&](const Dynamic& d) { return token == d.word; });
            if (dynamic != std::end(kDynamics)) {
                velocity = dynamic->velocity;
                continue;
            }

            const std::size_t headEnd = std::min(token.find_first_of("/'>~"), token.size());
            const std::string head = token.substr(0, headEnd);
            std::size_t i = headEnd;
            if (i < token.size() && token[i] == '/') {
                std::size_t digits = ++i;
                while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) ++i;
                const std::string value = token.substr(digits, i - digits);
                const int denominator = value.empty() ? 0 : readInt(value, 1, 32, line.number);
                if (denominator == 0 || (denominator & (denominator - 1)) != 0)
                    fail(line.number, "'" + token + "': a length is /1, /2, /4, /8, /16 or /32");
                length = kWholeNote / denominator;
                if (i < token.size() && token[i] == '.') {
                    length += length / 2;
                    ++i;
                } else if (i < token.size() && token[i] == 't') {
                    length = length * 2 / 3;
                    ++i;
                }
            }
            bool staccato = false, accent = false, tied = false;
            for (; i < token.size(); ++i) {
                if (token[i] == '\'')
                    staccato = true;
                else if (token[i] == '>')
                    accent = true;
                else if (token[i] == '~')
                    tied = true;
                else
                    fail(line.number, "'" + token + "' has an unknown mark '" + token[i] + "'");
            }
            if (length == 0)
                fail(line.number, "'" + token + "' needs a length: the first note of a part has one");
            inBar += length;
            if (inBar > barTicks)
                fail(line.number,
                     "'" + token + "' runs past the end of bar " + std::to_string(part.bars + 1));

            if (head == "r") {
                if (tie) fail(line.number, "a tie into a rest");
                if (tied || staccato || accent) fail(line.number, "marks on a rest");
            } else {
                const std::vector<int> keys = readPitches(head, drums, line.number);
                const int vel = std::min(127, velocity + (accent ? kAccent : 0));
                if (tie && tie->keys != keys) fail(line.number, "'" + token + "' is tied from other notes");
                if (!tie) tie = Tie{keys, tick, vel};
                if (!tied) {
                    sound(keys, tie->start, tick + length - tie->start, tie->velocity, staccato);
                    tie.reset();
                }
            }
            tick += length;
        }
    }
    if (inBar != 0) fail(lastLine, "the last bar of " + voice.name + " is not closed with '|'");
    if (tie) fail(lastLine, "a tie out of the end of a section");
    return part;
}

// Raw track events, sorted by time and then by kind so that at one tick releases come before the setup
// and the setup before new notes.
struct Event {
    std::int64_t tick;
    int order;
    std::vector<std::uint8_t> bytes;
};
enum Order { kName, kRelease, kSetup, kStart, kEnd };

void putVarLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = std::uint8_t(value & 0x7F);
        value >>= 7;
    } while (value);
    while (n > 1) out.push_back(std::uint8_t(groups[--n] | 0x80));
    out.push_back(groups[0]);
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

std::vector<std::uint8_t> meta(std::uint8_t type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out = {0xFF, type};
    putVarLength(out, std::uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<std::uint8_t> text(const std::string& s) {
    return {s.begin(), s.end()};
}

void putTrack(std::vector<std::uint8_t>& file, std::vector<Event> events) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> body;
    std::int64_t at = 0;
    for (const Event& e : events) {
        putVarLength(body, std::uint32_t(e.tick - at));
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        at = e.tick;
    }
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    putBigEndian(file, std::uint32_t(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
}

}  // namespace

std::vector<std::uint8_t> buildMidi(const std::string& source, const std::string& sourceName) {
    Reader reader(sourceName);
    const Piece piece = reader.readPiece(source);

    // Every section's parts are read once, then laid end to end in the order of the form.
    std::vector<std::vector<Note>> played(piece.voices.size());
    std::map<std::string, std::pair<int, std::vector<Part>>> parts;  // section -> bars, part per voice
    const std::int64_t barTicks = piece.beats * (kWholeNote / piece.beatUnit);
    std::int64_t offset = 0;
    for (const std::string& name : piece.form) {
        auto section = piece.sections.find(name);
        if (section == piece.sections.end()) reader.fail(piece.formLine, "no section " + name);
        auto cached = parts.find(name);
        if (cached == parts.end()) {
            int bars = -1;
            std::vector<Part> voiceParts;
            for (const Voice& v : piece.voices) {
                auto lines = section->second.voiceLines.find(v.name);
                voiceParts.push_back(lines == section->second.voiceLines.end()
                                         ? Part{}
                                         : reader.readPart(piece, v, lines->second));
                if (lines == section->second.voiceLines.end()) continue;
                if (bars >= 0 && voiceParts.back().bars != bars)
                    reader.fail(lines->second.front().number,
                                "voice " + v.name + " has " + std::to_string(voiceParts.back().bars) +
                                    " bars in section " + name + ", the others " + std::to_string(bars));
                bars = voiceParts.back().bars;
            }
            if (bars <= 0) reader.fail(section->second.line, "section " + name + " has no bars");
            cached = parts.emplace(name, std::make_pair(bars, std::move(voiceParts))).first;
        }
        for (std::size_t v = 0; v < piece.voices.size(); ++v)
            for (const Note& n : cached->second.second[v].notes)
                played[v].push_back({n.start + offset, n.end + offset, n.key, n.velocity});
        offset += cached->second.first * barTicks;
    }

    // One key of one channel sounds once at a time: otherwise a release would end someone else's note.
    std::map<int, std::vector<std::pair<Note, std::size_t>>> byKey;
    for (std::size_t v = 0; v < piece.voices.size(); ++v)
        for (const Note& n : played[v]) byKey[piece.voices[v].channel * 128 + n.key].push_back({n, v});
    for (auto& [channelKey, notes] : byKey) {
        std::stable_sort(notes.begin(), notes.end(),
                         [](const auto& a, const auto& b) { return a.first.start < b.first.start; });
        for (std::size_t i = 1; i < notes.size(); ++i)
            if (notes[i].first.start < notes[i - 1].first.end)
                reader.fail(piece.formLine, "voices " + piece.voices[notes[i - 1].second].name + " and " +
                                                piece.voices[notes[i].second].name + " both hold key " +
                                                std::to_string(channelKey % 128) + " in bar " +
                                                std::to_string(notes[i].first.start / barTicks + 1));
    }

    std::int64_t lastRelease = 0;
    for (const std::vector<Note>& notes : played)
        for (const Note& n : notes) lastRelease = std::max(lastRelease, n.end);
    const std::int64_t end = lastRelease + kTail;

    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    putBigEndian(file, std::uint32_t(piece.voices.size() + 1), 2);
    putBigEndian(file, kTicksPerQuarter, 2);

    int log2Unit = 0;
    while ((1 << log2Unit) < piece.beatUnit) ++log2Unit;
    const std::uint32_t usPerQuarter = std::uint32_t((60000000 + piece.tempo / 2) / piece.tempo);
    std::vector<std::uint8_t> tempo;
    putBigEndian(tempo, usPerQuarter, 3);
    putTrack(file, {{0, kName, meta(0x03, text(piece.title))},
                    {0, kSetup, meta(0x58, {std::uint8_t(piece.beats), std::uint8_t(log2Unit), 24, 8})},
                    {0, kSetup, meta(0x51, tempo)},
                    {end, kEnd, meta(0x2F, {})}});

    for (std::size_t v = 0; v < piece.voices.size(); ++v) {
        const Voice& voice = piece.voices[v];
        const std::uint8_t ch = std::uint8_t(voice.channel);
        const auto control = [&](int number, int value) {
            return Event{0, kSetup, {std::uint8_t(0xB0 | ch), std::uint8_t(number), std::uint8_t(value)}};
        };
        std::vector<Event> events = {{0, kName, meta(0x03, text(voice.name))}};
        if (voice.program >= 0)
            events.push_back({0, kSetup, {std::uint8_t(0xC0 | ch), std::uint8_t(voice.program)}});
        events.push_back(control(7, voice.volume));
        events.push_back(control(10, voice.pan));
        events.push_back(control(91, voice.reverb));
        events.push_back(control(93, voice.chorus));
        for (const Note& n : played[v]) {
            events.push_back(
                {n.start, kStart, {std::uint8_t(0x90 | ch), std::uint8_t(n.key), std::uint8_t(n.velocity)}});
            events.push_back({n.end, kRelease, {std::uint8_t(0x80 | ch), std::uint8_t(n.key), 64}});
        }
        events.push_back({end, kEnd, {std::uint8_t(0xB0 | ch), 120, 0}});
        events.push_back({end, kEnd, meta(0x2F, {})});
        putTrack(file, std::move(events));
    }
    return file;
}

}  // namespace mediagen
