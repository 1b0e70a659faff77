// Money grouped the Japanese way (兆, 億, 万) and the fixed header and status boxes of the side panel.
#pragma once

#include <string>
#include <string_view>

#include "ui/game.h"

namespace mirandel {

// The amount's decimal text with 兆, 億 and 万 after the digits 12, 8 and 4 places from the end; in a
// language that does not count in 万, the plain decimal text.
std::string formatYen(Currency amount);
// A sum shown in units of 万: the formatted text without its last four characters, when it has five or more;
// in a language that does not count in 万, the same figure in its own unit ("%s万" translated).
std::string formatManYen(Currency amount);
// Months traded and funds, panel rows 58..89.
void drawStatus(Game& g);
// Work state and game stage, panel rows 35..53, then the monthly box.
void drawHeader(Game& g);
// The third header box: "ＮＥＷ" or "ﾃﾞｰﾀ" and a slot digit.
void drawDataLabel(Game& g, std::string_view text);

}  // namespace mirandel
