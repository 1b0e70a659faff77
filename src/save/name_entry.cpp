// The name keyboard's rules. The name is the park's, slotLabels[3]; refusals are silent and change nothing.
#include "save/name_entry.h"

#include <string_view>

#include "state/shared_fields.h"
#include "state/text.h"
#include "state/ui_mode.h"

namespace mirandel {

namespace {

// Read column by column: character 13 i + j + 1 is column i, row j.
constexpr std::string_view kKeys =
    "アイウエオヤユヨワンャェ５カキクケコラリルレロュォ６サシスセソガギグゲゴョ０７タチツテトザジズゼゾッ１８"
    "ナニヌネノダヂヅデドァ２９ハヒフヘホバビブベボィ３－マミムメモパピプペポゥ４ ";
constexpr int kKeyCount = kNameKeyColumns * kNameKeyRows;

// Name entry opened from the title (any of its modes, the ending just drawn included) rather than from
// the caption of the main menu.
bool fromTitle(int m) {
    return mode::isTitleScreen(m) || m == mode::kEndingDrawn;
}

// At least one character other than the blank: the name compares greater than nine blanks.
bool confirmable(const std::string& name) {
    return name > std::string(9, ' ');
}

constexpr NameEntryOutcome kEdited{NameEntryResult::kEdited, 1, 0};

}  // namespace

std::string nameKeyCharacter(int n) {
    if (n < 1 || n > kKeyCount) return {};
    return midChars(kKeys, std::size_t(n), 1);
}

NameEntryOpening startNameEntry(GameState& s) {
    const NameEntryOpening opening{fromTitle(s.uiMode), titleItem(s) == kStoryItem};
    s.slotLabels[3].clear();
    s.uiMode = mode::kNameEntry;
    return opening;
}

NameEntryOutcome pressNameKey(GameState& s, NameKeyPress press) {
    std::string& name = s.slotLabels[3];
    switch (press.key) {
        case NameKey::kOk: {
            if (!confirmable(name)) return {};
            s.uiMode = mode::kMainMenu;
            // A story's first stage opens with the investor's words, again if the park is renamed before
            // it trades.
            const bool firstStage = s.monthsElapsed == 0 && s.gameMode == 1;
            return {NameEntryResult::kConfirmed, 1, firstStage ? 1 : 0};
        }
        case NameKey::kDelete:
            if (name.empty()) return {};
            name = midChars(name, 1, charCount(name) - 1);
            return kEdited;
        case NameKey::kDeleteAll:
            if (name.empty()) return {};
            name.clear();
            return kEdited;
        case NameKey::kCharacter:
            if (charCount(name) >= kMaxNameLength || press.character < 1 || press.character > kKeyCount)
                return {};
            name += nameKeyCharacter(press.character);
            return kEdited;
        case NameKey::kNone:
            break;
    }
    return {};
}

}  // namespace mirandel
