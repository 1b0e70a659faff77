// Fuzzes the MIDI reader: any bytes must give a clean result or a clean refusal, and a result must make
// sense (notes in time order, none ending before it starts, nothing after the file's end).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "frontends/common/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<mirandel::MidiFile> file = mirandel::readMidiFile(std::span(data, size));
    if (!file) return 0;
    std::int64_t lastStart = 0, lastEnd = 0;
    for (const mirandel::MidiNote& n : file->notes) {
        if (n.startUs < lastStart || n.endUs < n.startUs) __builtin_trap();
        lastStart = n.startUs;
        lastEnd = n.endUs > lastEnd ? n.endUs : lastEnd;
    }
    if (file->playingTimeMs != (lastEnd + 500) / 1000 || file->endMs < file->playingTimeMs) __builtin_trap();
    return 0;
}
