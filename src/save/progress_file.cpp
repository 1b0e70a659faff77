// Reading and writing the progress file, and the progress code.
#include "save/progress_file.h"

#include <stdexcept>
#include <vector>

#include "state/text.h"

namespace mirandel {

namespace {

// The number formed by the leading ASCII digits of a text; 0 when it starts with none.
int leadingNumber(std::string_view s) {
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        if (v > 1'000'000) break;  // only up to three digits are ever asked for
    }
    return v;
}

// Splits at commas outside double quotes and removes the quotes.
std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

}  // namespace

Byte progressStage(std::string_view code) {
    const int a = leadingNumber(midChars(code, 1, 2));
    if (a <= 9) return 1;
    const int b = leadingNumber(midChars(code, 3, 3));
    const Currency v = Currency::fromDouble(static_cast<double>(b) / a);
    for (Byte stage = 1; stage <= 4; ++stage)
        if (v == Currency::fromYen(stage)) return stage;
    return 1;
}

std::string progressCode(int factor, int storyProgress) {
    return std::to_string(factor) + std::to_string(factor * storyProgress);
}

int drawProgressFactor(RandomSource& random) {
    return kProgressFactorMin + random.below(kProgressFactorMax - kProgressFactorMin + 1);
}

ProgressReadResult decodeProgressFile(std::string_view bytes) {
    ProgressReadResult result;
    const std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
    std::string text;
    try {
        text = fromCp932(line);
    } catch (const EncodingError&) {
        result.failure = {ReadError::kBadEncoding, 1};
        return result;
    }
    // Quotes and commas are ASCII and never part of a multi-byte UTF-8 character, so the UTF-8 text splits
    // exactly as the CP932 bytes would.
    const std::vector<std::string> fields = splitFields(text);
    if (fields.size() < 4) {
        result.failure = {ReadError::kTruncated, 1};
        return result;
    }
    result.progress.storyProgress = progressStage(fields[0]);
    for (int k = 0; k < 3; ++k) result.progress.slotLabels[k] = fields[k + 1];
    return result;
}

ProgressReadResult readProgressFile(const std::filesystem::path& path) {
    FileBytes file = readSmallFile(path, kMaxProgressFileBytes);
    if (file.error != ReadError::kNone) {
        ProgressReadResult result;
        result.failure.kind = file.error;
        return result;
    }
    return decodeProgressFile(file.bytes);
}

std::optional<std::string> encodeProgressFile(const Progress& progress, int factor) {
    if (factor < kProgressFactorMin || factor > kProgressFactorMax)
        throw std::invalid_argument("progress factor " + std::to_string(factor));
    CsvWriter w;
    try {
        w.text(progressCode(factor, progress.storyProgress));
        for (const std::string& label : progress.slotLabels) w.text(label);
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
