// The game's own names and their translations. The files keep the Japanese bytes, so that an old progress
// file and the Japanese game read exactly as before; only the drawing sites see the translation.
#include "ui/shown_names.h"

#include <array>

#include "state/text.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// TRANSLATORS: a slot's label on the title and in the save menu, before anything is saved into it, and
// the label of a slot whose file could not be read. The button is 10 characters wide: the Japanese pads
// the label with blanks in front to sit in its middle, and so may the translation.
constexpr std::array<std::string_view, 4> kSlotLabels = {N_("     データ １"), N_("     データ ２"),
                                                         N_("     データ ３"), N_("データ なし")};

// TRANSLATORS: the sample parks' names, in the collection, the caption and the ranking. A name of
// Latin letters is at most 8 letters long, like one the player types.
constexpr std::array<std::string_view, 10> kSampleParks = {
    N_("ハジメテパ－ク"), N_("エキマエランド"), N_("モリノイズミ"), N_("コ－スタ－ズ"),
    N_("ユメノオウコク"), N_("ガケップチ"),     N_("ダイ２ショウ"), N_("グルメガイ"),
    N_("ミズウミパ－ク"), N_("オシロノマチ")};

std::string_view withoutTrailingBlanks(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::string shownName(std::string_view stored) {
    const std::string_view key = withoutTrailingBlanks(stored);
    for (std::string_view own : kSlotLabels)
        if (stored == own) return tr(own);
    for (std::string_view own : kSampleParks)
        if (key == own) {
            std::string text = tr(own);
            return text == own ? std::string(stored) : text;
        }
    return std::string(stored);
}

std::string slotButtonLabel(std::string_view stored) {
    for (std::string_view own : kSlotLabels)
        if (stored == own) {
            std::string text = tr(own);
            if (text != own) return text;
        }
    return padLabel(shownName(stored));
}

std::string shownNameTrimmed(std::string_view stored) {
    const std::string text = shownName(stored);
    if (text == stored) return text;  // the name as it stands, blanks and all
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace mirandel
