// The progress file "Y0.DAT": the highest story stage reached, disguised as a progress code, and the labels
// of the three save slots, as one CR LF line of four quoted CP932 fields.
//
// The progress code is a two-digit factor k followed by the digits of k x storyProgress ("2346" is stage 2
// with k = 23); k is drawn afresh for every write.
//
// At start-up:  applyProgress(readProgressFile(kProgressFileName).progress, s);
// At exit:      writeProgressFile(kProgressFileName, progressOf(s), drawProgressFactor(random));
//               (a failed write loses only this run's progress; the old file stays whole)
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "save/csv_text.h"
#include "save/file_io.h"
#include "state/game_state.h"

namespace mirandel {

inline constexpr std::string_view kProgressFileName = "Y0.DAT";
inline constexpr std::array<std::string_view, 3> kDefaultSlotLabels = {"     データ １", "     データ ２",
                                                                       "     データ ３"};
// The factor is drawn from 10..99: every two-digit number, so the code varies as much as it can.
constexpr int kProgressFactorMin = 10;
constexpr int kProgressFactorMax = 99;
// A progress file holds four short fields; one far larger is damaged and is not read.
constexpr std::size_t kMaxProgressFileBytes = 64 * 1024;
// The longest a slot label can be, in characters: the default labels (ten), longer than any park's name
// (kMaxNameLength, kCollectionNameLength). A longer label in the file was not written by the game; it is
// cut to this on reading and on writing, so that the file written at exit always fits what is read at the
// next start (an edited label of thousands of characters once made the game write a file it then refused,
// losing the story's stage).
constexpr std::size_t kMaxSlotLabelChars = 10;

struct Progress {
    Byte storyProgress = 1;
    std::array<std::string, 3> slotLabels{std::string(kDefaultSlotLabels[0]),
                                          std::string(kDefaultSlotLabels[1]),
                                          std::string(kDefaultSlotLabels[2])};

    bool operator==(const Progress&) const = default;
};

struct ProgressReadResult {
    Progress progress;    // what could be read, each value that could not be its default
    ReadFailure failure;  // the first thing that could not be read; kNone for a whole file
};

// Four text values in order (the code, then the three labels), read as the slot files are: a comma or a line
// end between two values, blanks around them, each in double quotes or bare. A value that cannot be read
// (bytes that are not CP932, a quote without its partner on its line, characters after the closing quote)
// falls back to its own default alone: stage 1 for the code, its default text for a label; the others
// stand as read. A file that is missing, unreadable, oversized or ends before its fourth value gives all
// the defaults. A code that does not decode to a stage 1..4 gives stage 1. A label is cut to its first
// kMaxSlotLabelChars characters. Whatever follows the fourth value is ignored.
ProgressReadResult decodeProgressFile(std::string_view bytes);
ProgressReadResult readProgressFile(const std::filesystem::path& path);

// The stage of a progress code: with a = the number of its first two characters and b = that of characters
// 3 to 5 (each the value of its leading digits, 0 without any), b / a rounded to four decimals when a is
// above 9, else 1; that value when it is exactly 1, 2, 3 or 4, else 1.
Byte progressStage(std::string_view code);
// The digits of factor followed by those of factor x storyProgress.
std::string progressCode(int factor, int storyProgress);
// A fresh factor, uniform over kProgressFactorMin..kProgressFactorMax.
int drawProgressFactor(RandomSource& random);

// The file's one line, each label cut to kMaxSlotLabelChars characters as the reader cuts it; nothing when a
// label cannot be written (a quote, a line end, no CP932 form). factor must lie in
// kProgressFactorMin..kProgressFactorMax.
std::optional<std::string> encodeProgressFile(const Progress& progress, int factor);
WriteStatus writeProgressFile(const std::filesystem::path& path, const Progress& progress, int factor);

Progress progressOf(const GameState& s);
void applyProgress(const Progress& progress, GameState& s);

}  // namespace mirandel
