// Money grouped the Japanese way (兆, 億, 万) or by thousands, and the fixed header and status boxes of the
// side panel.
#pragma once

#include <string>
#include <string_view>

#include "ui/game.h"

namespace mirandel {

// The amount's decimal text with 兆, 億 and 万 after the digits 12, 8 and 4 places from the end; in a
// language that does not count in 万, the decimal text grouped by thousands ("48,593,900"). For a count
// shown like a sum (customers) as well as for money.
std::string formatYen(Currency amount);
// A sum of money in whole yen: formatYen in Japanese; elsewhere the grouped figure in the language's yen
// pattern ("%s円": "48,593,900 yen").
std::string formatYenSum(Currency amount);
// A sum shown in units of 万: the formatted text without its last four characters, when it has five or more;
// in a language that does not count in 万, the whole thousands of yen grouped in its pattern ("%s万":
// "500,010k"), and a sum under 10,000 yen as formatYenSum.
std::string formatManYen(Currency amount);
// A figure the game keeps in units of 万 ("%s万" with the figure; "10,000k" for 1000 in English; 0 is "0"
// there).
std::string formatManCount(long long man);
// A count with numberText's blank or minus sign in front and its blank behind, grouped by thousands in a
// language that does not count in 万.
std::string formatCount(long long n);
// Digits grouped by threes with commas, a sign and a decimal part kept: "-1,234.5".
std::string groupedFigure(std::string_view text);
// Months traded and funds, panel rows 58..89.
void drawStatus(Game& g);
// Work state and game stage, panel rows 35..53, then the monthly box.
void drawHeader(Game& g);
// The third header box: "ＮＥＷ" or "ﾃﾞｰﾀ" and a slot digit.
void drawDataLabel(Game& g, std::string_view text);

}  // namespace mirandel
