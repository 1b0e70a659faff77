// The resume file: the slot file's bytes and one line more, checked whole by a CRC, and the rules of when
// the game keeps it, drops it and offers it.
#include "save/resume_file.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <system_error>

#include "state/ui_mode.h"

namespace mirandel {

namespace {

// The first field of the extra line; the decoder refuses a file whose extra line starts with
// anything else.
constexpr std::string_view kResumeMark = "RESUME";
constexpr std::string_view kLineEnd = "\r\n";
// Put into gameMode for a park captured after the ending. applyTamperPenalty sets the same value
// 4.
constexpr Byte kFreeBuild = 4;

// Every label the header's third box is drawn with; a file naming another is not the game's.
constexpr std::array<std::string_view, 5> kDataLabels = {"ＮＥＷ", "ﾃﾞｰﾀ？", "ﾃﾞｰﾀ１", "ﾃﾞｰﾀ２", "ﾃﾞｰﾀ３"};

// Compares bytes exactly against the five labels. A label that differs in any byte, such as one in
// other-width characters, is unknown.
bool knownDataLabel(std::string_view label) {
    return std::find(kDataLabels.begin(), kDataLabels.end(), label) != kDataLabels.end();
}

ResumeReadResult refused(ReadError kind, int line = 0) {
    ResumeReadResult r;
    r.failure = {kind, line};
    return r;
}

// A park that a right press on "自由作成" would carry on after the ending: the same test as the title's.
bool clearedParkGoesOn(const GameState& s) {
    // Funds must be strictly above a default Currency. A park whose funds equal it or fall below
    // it is not carried on.
    return s.funds > Currency();
}

// The reflected polynomial's table, one entry per byte value.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // `0u - (c & 1u)` is all ones when the low bit is set and zero otherwise, so the
        // polynomial is XORed in without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        table[n] = c;
    }
    return table;
}();

}  // namespace

std::uint32_t crc32Of(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    // The unsigned char cast keeps bytes of 0x80 and above from giving a negative index. For
    // "123456789" this yields 3421780262 (0xCBF43926).
    for (const char c : bytes) crc = (crc >> 8) ^ kCrcTable[(crc ^ static_cast<unsigned char>(c)) & 0xFFu];
    return ~crc;
}

ResumePoint resumePointOf(const GameState& s, const ResumeLook& look) {
    ResumePoint point;
    // After the ending, a copy is switched to free build and cleared of this month's orders before
    // capture. The live state s is not changed.
    if (mode::isEnding(s.uiMode)) {
        GameState carried = s;
        carried.gameMode = kFreeBuild;
        clearMonthOrders(carried);
        point.park = capture(carried);
    } else {
        point.park = capture(s);
    }
    point.name = s.slotLabels[3];
    point.currentSlot = s.currentSlot;
    point.look = look;
    // An unknown label becomes kDataLabels[0], so encodeResumeFile does not refuse a point built
    // here.
    if (!knownDataLabel(look.dataLabel)) point.look.dataLabel = kDataLabels[0];
    return point;
}

std::optional<std::string> encodeResumeFile(const ResumePoint& point) {
    std::optional<std::string> bytes = encodeSlotFile(point.park);
    // The decoder reads currentSlot only in 0..3, so a larger value is refused here rather than
    // written unreadable.
    if (!bytes || point.currentSlot > 3 || !knownDataLabel(point.look.dataLabel)) return std::nullopt;
    CsvWriter w;
    // If the writer throws std::invalid_argument on any field, nothing is returned; no partial
    // file is produced.
    try {
        w.text(kResumeMark);
        w.integer(kResumeFileVersion);
        w.text(point.name);
        w.integer(point.currentSlot);
        w.text(point.look.dataLabel);
        w.integer(point.look.menuOnTradingFrame ? 1 : 0);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    *bytes += w.bytes();
    *bytes += ',';
    *bytes += std::to_string(crc32Of(*bytes));
    *bytes += kLineEnd;
    // The CRC covers the slot bytes, the extra line and its trailing comma. The decoder hashes
    // exactly that span again.
    return bytes;
}

ResumeReadResult decodeResumeFile(std::string_view bytes) {
    // The CRC closes the last line and covers every byte before it; nothing may follow its line end.
    if (!bytes.ends_with(kLineEnd)) return refused(ReadError::kTruncated);
    const std::string_view body = bytes.substr(0, bytes.size() - kLineEnd.size());
    const std::size_t comma = body.rfind(',');
    if (comma == std::string_view::npos) return refused(ReadError::kTruncated);
    const std::string_view digits = body.substr(comma + 1);
    // A CRC has at most 10 decimal digits (4294967295).
    if (digits.empty() || digits.size() > 10 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return refused(ReadError::kNotANumber);
    // The digits are compared as text with std::to_string's output, so a leading zero such as
    // "0123" is refused even when its value matches.
    if (std::to_string(crc32Of(body.substr(0, comma + 1))) != digits) return refused(ReadError::kOutOfRange);

    // The slot file ends with the line before the last.
    const std::size_t lastLine = body.rfind(kLineEnd, comma);
    if (lastLine == std::string_view::npos) return refused(ReadError::kTruncated);
    const std::string_view slot = bytes.substr(0, lastLine + kLineEnd.size());
    SlotReadResult read = decodeSlotFile(slot);
    if (!read.park) return refused(read.failure.kind, read.failure.line);
    // A check mismatch, which a slot load would only penalize, refuses the whole file here. It is
    // reported at the slot file's last line.
    if (!read.checkMatches) return refused(ReadError::kOutOfRange, kSlotFileLines);
    // What the slot reader ignores after the check value: the slot file must end where the line does.
    if (encodeSlotFile(*read.park) != slot) return refused(ReadError::kOutOfRange, kSlotFileLines);

    ResumePoint point;
    point.park = std::move(*read.park);
    // Reads from the end of the slot file up to and including the last comma. The CRC digits are
    // excluded.
    CsvReader r(body.substr(slot.size(), comma + 1 - slot.size()));
    constexpr int kLine = kSlotFileLines + 1;
    try {
        if (r.readText() != kResumeMark) return refused(ReadError::kOutOfRange, kLine);
        if (r.readInteger(0, 1'000'000) != kResumeFileVersion) return refused(ReadError::kOutOfRange, kLine);
        point.name = r.readText();
        // The range check keeps the cast within Byte.
        point.currentSlot = static_cast<Byte>(r.readInteger(0, 3));
        point.look.dataLabel = r.readText();
        point.look.menuOnTradingFrame = r.readInteger(0, 1) == 1;
    } catch (const CsvReadError& e) {
        return refused(e.failure().kind, kLine);
    }
    if (!knownDataLabel(point.look.dataLabel)) return refused(ReadError::kOutOfRange, kLine);
    ResumeReadResult result;
    result.point = std::move(point);
    return result;
}

ResumeReadResult readResumeFile(const std::filesystem::path& path) {
    const FileBytes file = readSmallFile(path);
    // A missing file passes through as its own failure kind. readResumeOffer relies on this to
    // leave nothing to set aside.
    if (file.error != ReadError::kNone) return refused(file.error);
    return decodeResumeFile(file.bytes);
}

WriteStatus writeResumeFile(const std::filesystem::path& path, const ResumePoint& point) {
    const auto bytes = encodeResumeFile(point);
    if (!bytes) return {false, "the park holds a value that a resume file cannot keep"};
    return writeFileAtomically(path, *bytes);
}

void removeResumeFile(const std::filesystem::path& path) {
    std::error_code ec;
    // With the error_code overload, an absent file or a failed removal throws nothing and is
    // ignored.
    std::filesystem::remove(path, ec);
}

ResumeAction resumeOnClose(const GameState& s) {
    const int m = s.uiMode;
    // Every other uiMode writes the file.
    if (mode::isTitleScreen(m) || mode::isEnding(m) || m == mode::kNameEntry) return ResumeAction::kLeave;
    return ResumeAction::kWrite;
}

ResumeAction resumeAfterMonth(const GameState& s, MonthEnd end) {
    switch (end) {
        case MonthEnd::Traded:
        case MonthEnd::Refused:
            return ResumeAction::kWrite;
        case MonthEnd::GameOver:
            return ResumeAction::kRemove;
        case MonthEnd::StoryCleared:
            // For example, funds at Currency() remove the file and positive funds write it.
            return clearedParkGoesOn(s) ? ResumeAction::kWrite : ResumeAction::kRemove;
    }
    // Reached only for an end value outside the four enumerators.
    return ResumeAction::kLeave;
}

WriteStatus actOnResumeFile(ResumeAction action, const GameState& s, const ResumeLook& look,
                            const std::filesystem::path& path) {
    // Only kWrite reports a real outcome. kLeave and kRemove return a default WriteStatus.
    switch (action) {
        case ResumeAction::kLeave:
            break;
        case ResumeAction::kWrite:
            return writeResumeFile(path, resumePointOf(s, look));
        case ResumeAction::kRemove:
            removeResumeFile(path);
            break;
    }
    return {};
}

std::optional<ResumePoint> readResumeOffer(const std::filesystem::path& path) {
    ResumeReadResult read = readResumeFile(path);
    if (read.point) return std::move(read.point);
    // A refused file, for example a wrong CRC in "RESUME.DAT", is renamed to "RESUME.DAT.bad". A
    // rename failure is ignored and nothing is offered.
    if (read.failure.kind != ReadError::kMissing) {
        std::filesystem::path aside = path;
        aside += kSetAsideSuffix;
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
    }
    return std::nullopt;
}

void loadResumePoint(GameState& s, RandomSource& random, const ResumePoint& point) {
    enterSavedPark(s, random, point.park, true);
    // SavedPark holds neither the name nor the slot, so both come from the point's own fields.
    s.slotLabels[3] = point.name;
    s.currentSlot = point.currentSlot;
}

}  // namespace mirandel
