// The resume file "RESUME.DAT": the park being played, kept when the game closes and after every month,
// and offered again by the title at the next start, so that a closed window, a logout or a lost browser tab
// costs nothing but what was built since.
//
// File layout: the slot file's own bytes (save/slot_file.h, written by its writer), then one more CR LF line
// of what a slot file does not keep and the way back to the game needs:
//   "RESUME",1,"park name",currentSlot,"data label",menu frame,crc
// 1 is the layout's version; the data label is the header's third box ("ＮＥＷ", "ﾃﾞｰﾀ？",
// "ﾃﾞｰﾀ１".."ﾃﾞｰﾀ３"), the menu frame 1 where the main menu stood on the trading screen's olive frame
// ("工事に入る" leaves it so) and 0 where it stood on the empty ground, and crc the CRC-32 of every byte
// before it. A slot reader takes the file for the slot
// file it begins with; the resume reader takes it whole or not at all: a file cut anywhere, with any byte
// changed, or of another version is refused, never loaded in part.
//
// When the game writes it and when it removes it (the rules below decide, the front ends and screens act):
//   at a close (window, Ctrl+Q, SIGTERM, SIGHUP, a lost display, the page left): resumeOnClose
//   after every month traded: resumeAfterMonth (a game that ended removes it; the cleared story keeps the
//     park as free play carries it on)
//   a game started from the title, or given up from the main menu: removed
//   start-up: readResumeOffer (a file that cannot be read is set aside as "RESUME.DAT.bad")
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "save/csv_text.h"
#include "save/file_io.h"
#include "save/park_loading.h"
#include "save/slot_file.h"
#include "sim/month_step.h"
#include "state/game_state.h"

namespace mirandel {

inline constexpr std::string_view kResumeFileName = "RESUME.DAT";
// A resume file that cannot be read is put aside under its name and this ("RESUME.DAT.bad"), for whoever
// wants to look at it.
inline constexpr std::string_view kSetAsideSuffix = ".bad";
inline constexpr int kResumeFileVersion = 1;

// What the screen shows that is not in the game state and that the way back draws again, so that a park
// continued in its main menu is the very picture that was left.
struct ResumeLook {
    std::string dataLabel;            // the header's third box, as drawDataLabel was last given it
    bool menuOnTradingFrame = false;  // the command area stands on the trading screen's olive frame

    bool operator==(const ResumeLook&) const = default;
};

// Everything the resume file holds.
struct ResumePoint {
    SavedPark park;
    std::string name;      // slotLabels[3]
    Byte currentSlot = 0;  // 0..3, as the game held it
    ResumeLook look;

    bool operator==(const ResumePoint&) const = default;
};

// The resume point of the game as it stands, with what its screen shows. After the story's
// ending (uiMode 250 or more) it is the cleared park carried on in free build, as a right press on
// "自由作成" would carry it on: free build, this month's orders dropped.
ResumePoint resumePointOf(const GameState& s, const ResumeLook& look);

// The file's bytes; nothing when the park or the name cannot be written so that they read back the same.
std::optional<std::string> encodeResumeFile(const ResumePoint& point);

struct ResumeReadResult {
    std::optional<ResumePoint> point;  // the whole point; absent when the file was refused
    ReadFailure failure;               // why: kMissing when there is no file at all
};

// Refuses anything but a whole file written by encodeResumeFile (kOutOfRange for a wrong CRC, a check
// value that does not match, another version or an unknown data label).
ResumeReadResult decodeResumeFile(std::string_view bytes);
ResumeReadResult readResumeFile(const std::filesystem::path& path);

// Written by a temporary file renamed over the old one, as the slots are.
WriteStatus writeResumeFile(const std::filesystem::path& path, const ResumePoint& point);
// Removes the file; nothing when there is none. Also what a game started from the title does: the new game
// is what a close keeps from then on.
void removeResumeFile(const std::filesystem::path& path = kResumeFileName);

// What a moment of the game does to the resume file.
enum class ResumeAction : std::uint8_t {
    kLeave,   // the file stays as it is
    kWrite,   // the file takes the game as it stands (resumePointOf)
    kRemove,  // there is nothing to resume
};

// A close: a park in play (the main menu and everything opened from it, trading) is written. On the title,
// in the collection, after the ending and in the name keyboard the file stays as it is: what it holds was
// decided when the game got there (a new park is nameless and empty until its name is taken, and a rename
// has emptied the name it replaces).
ResumeAction resumeOnClose(const GameState& s);
// After a month: a month that ended the game (bankruptcy, a failed story, the catastrophe) leaves nothing
// to resume; the cleared story keeps its park while free build could carry it on; any other month is
// written.
ResumeAction resumeAfterMonth(const GameState& s, MonthEnd end);

// Carries the action out, naming the file in the game's folder; the outcome of a write for a log.
WriteStatus actOnResumeFile(ResumeAction action, const GameState& s, const ResumeLook& look,
                            const std::filesystem::path& path = kResumeFileName);

// Start-up: the point to offer, or nothing. A file that is there but cannot be read is renamed with
// kSetAsideSuffix (replacing an older one) and nothing is offered; the slots and the
// progress file are not touched.
std::optional<ResumePoint> readResumeOffer(const std::filesystem::path& path = kResumeFileName);

// The title's "つづきから": the point brought into the game as a slot is loaded (saved fields, uiMode 4,
// the undo record cleared, the month's event offers drawn anew), with its name and slot.
void loadResumePoint(GameState& s, RandomSource& random, const ResumePoint& point);

// The CRC-32 (IEEE 802.3, as zlib computes it) of the bytes.
std::uint32_t crc32Of(std::string_view bytes);

}  // namespace mirandel
