// Reading and writing the progress file, and the progress code.
#include "save/progress_file.h"

#include <stdexcept>

#include "save/collection_file.h"
#include "save/name_entry.h"
#include "state/text.h"

namespace mirandel {

namespace {

// Any name typed or taken from the collection then fits a slot label whole, so cutLabel never
// shortens a park's name.
static_assert(kMaxSlotLabelChars >= kMaxNameLength &&
                  kMaxSlotLabelChars >= std::size_t(kCollectionNameLength),
              "a park's name fits a slot label");

// Keeps the first kMaxSlotLabelChars characters, counted by midChars from 1: a label of twelve
// characters loses its last two.
std::string cutLabel(std::string_view label) {
    return midChars(label, 1, kMaxSlotLabelChars);
}

// The number formed by the leading ASCII digits of a text; 0 when it starts with none.
int leadingNumber(std::string_view s) {
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        // The cap keeps a long run of digits from overflowing int: "12ab" gives 12, a thousand
        // nines stop just past a million.
        if (v > 1'000'000) break;  // only up to three digits are ever asked for
    }
    return v;
}

}  // namespace

Byte progressStage(std::string_view code) {
    const int a = leadingNumber(midChars(code, 1, 2));
    // Also covers a = 0, so the division below never divides by zero.
    if (a <= 9) return 1;
    const int b = leadingNumber(midChars(code, 3, 3));
    // For "2346": a = 23, b = 46, 46 / 23 = 2 gives stage 2; "2347" gives 2.0435, no whole stage,
    // so stage 1.
    const Currency v = Currency::fromDouble(static_cast<double>(b) / a);
    for (Byte stage = 1; stage <= 4; ++stage)
        if (v == Currency::fromYen(stage)) return stage;
    return 1;
}

std::string progressCode(int factor, int storyProgress) {
    // Factor 23 and stage 2 give "23" followed by "46".
    return std::to_string(factor) + std::to_string(factor * storyProgress);
}

int drawProgressFactor(RandomSource& random) {
    return kProgressFactorMin + random.below(kProgressFactorMax - kProgressFactorMin + 1);
}

ProgressReadResult decodeProgressFile(std::string_view bytes) {
    ProgressReadResult result;
    Progress read;
    CsvReader r(bytes);
    // A value that cannot be read leaves its own default and is the failure reported if it is the first.
    auto readable = [&result](const CsvReader::TextValue& v) {
        if (v.failure && !result.failure) result.failure = v.failure;
        return !v.failure;
    };
    // readTextValue throws CsvReadError once the values run out, before the fourth has been read.
    try {
        if (const auto code = r.readTextValue(); readable(code))
            read.storyProgress = progressStage(code.text);
        // A label that cannot be read keeps its default text; the other labels stand as read.
        for (std::string& label : read.slotLabels)
            if (auto v = r.readTextValue(); readable(v)) label = cutLabel(v.text);
    } catch (const CsvReadError& e) {
        // Fewer than four values: not a progress file at all.
        if (!result.failure) result.failure = e.failure();
        // The partly read record is dropped, so every value takes its default.
        return result;
    }
    // Reached only when all four values were present, some perhaps falling back to their defaults.
    result.progress = std::move(read);
    return result;
}

ProgressReadResult readProgressFile(const std::filesystem::path& path) {
    FileBytes file = readSmallFile(path, kMaxProgressFileBytes);
    // The file's error becomes the failure kind, and the progress keeps all its defaults.
    if (file.error != ReadError::kNone) {
        ProgressReadResult result;
        result.failure.kind = file.error;
        return result;
    }
    return decodeProgressFile(file.bytes);
}

std::optional<std::string> encodeProgressFile(const Progress& progress, int factor) {
    // A factor outside 10..99 is a caller's fault and throws, unlike a label that cannot be
    // written, which gives nothing.
    if (factor < kProgressFactorMin || factor > kProgressFactorMax)
        throw std::invalid_argument("progress factor " + std::to_string(factor));
    CsvWriter w;
    try {
        w.text(progressCode(factor, progress.storyProgress));
        for (const std::string& label : progress.slotLabels) w.text(cutLabel(label));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    w.endLine();
    return w.bytes();
}

WriteStatus writeProgressFile(const std::filesystem::path& path, const Progress& progress, int factor) {
    const auto bytes = encodeProgressFile(progress, factor);
    if (!bytes) return {false, "a slot label cannot be written in CP932"};
    return writeFileAtomically(path, *bytes);
}

// Only the three save slots' labels belong to the progress; slotLabels[3], the park's name, is
// left out here and in applyProgress.
Progress progressOf(const GameState& s) {
    Progress p;
    p.storyProgress = s.storyProgress;
    for (int k = 0; k < 3; ++k) p.slotLabels[k] = s.slotLabels[k];
    return p;
}

void applyProgress(const Progress& progress, GameState& s) {
    s.storyProgress = progress.storyProgress;
    for (int k = 0; k < 3; ++k) s.slotLabels[k] = progress.slotLabels[k];
}

}  // namespace mirandel
