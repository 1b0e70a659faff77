// Naming the park on a screen keyboard of katakana, digits and signs, with a second page of Latin
// letters, digits and signs (uiMode 2): what each key does to the name. A name holds at most eight characters
// and must not be blank to be confirmed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "state/game_state.h"

namespace mirandel {

// The keyboard's characters are numbered 1..91, column by column: 13 to a column, 7 columns.
inline constexpr int kNameKeyColumns = 7;
inline constexpr int kNameKeyRows = 13;
inline constexpr std::size_t kMaxNameLength = 8;

// The keyboard's two pages. A name typed on the Latin page is plain ASCII, which the slot and progress
// files hold as they are (ASCII is valid CP932), so it loads in either language.
enum class NameKeyPage : std::uint8_t { kKana, kLatin };

// Character n (1..91) of a page, empty for a cell of the Latin page that has no key; the kana page's last
// character is a blank, as is the Latin page's.
std::string nameKeyCharacter(int n, NameKeyPage page = NameKeyPage::kKana);

// What opening name entry did: the name emptied (it is always typed afresh, also when renaming) and
// uiMode 2.
struct NameEntryOpening {
    bool fromTitle = false;   // a new park from the title, rather than a rename from the caption
    bool storyStart = false;  // the story's title item led here, not free build or the caption
};
NameEntryOpening startNameEntry(GameState& s);

enum class NameKey : std::uint8_t { kNone, kOk, kDelete, kDeleteAll, kCharacter };
struct NameKeyPress {
    NameKey key = NameKey::kNone;
    int character = 0;  // 1..91 for kCharacter
    NameKeyPage page = NameKeyPage::kKana;
};

enum class NameEntryResult : std::uint8_t {
    kRefused,    // nothing changed: OK on a blank name, deleting from an empty one, a ninth character
    kEdited,     // the name changed
    kConfirmed,  // the name was taken and the main menu is back (uiMode 4)
};
struct NameEntryOutcome {
    NameEntryResult result = NameEntryResult::kRefused;
    int sound = 0;       // 1 for every press taken, 0 when refused
    int stageIntro = 0;  // confirmed: the story stage whose opening words follow, 0 for none
};

NameEntryOutcome pressNameKey(GameState& s, NameKeyPress press);

}  // namespace mirandel
