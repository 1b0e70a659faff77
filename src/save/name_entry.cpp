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
// The Latin page, read the same way: capitals, small letters, digits and the signs a park's name may use.
// No comma, double quote or backslash: the files quote the name between commas, and CP932 reads the
// backslash as the yen sign.
constexpr std::string_view kLatinKeys =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-.'&!?+#@()/:*= ";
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

std::string nameKeyCharacter(int n, NameKeyPage page) {
    if (n < 1 || n > kKeyCount) return {};
    if (page == NameKeyPage::kLatin)
        return std::size_t(n) <= kLatinKeys.size() ? std::string(1, kLatinKeys[std::size_t(n) - 1])
                                                   : std::string();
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
        case NameKey::kCharacter: {
            const std::string c = nameKeyCharacter(press.character, press.page);
            if (charCount(name) >= kMaxNameLength || c.empty()) return {};
            name += c;
            return kEdited;
        }
        case NameKey::kNone:
            break;
    }
    return {};
}

}  // namespace mirandel
