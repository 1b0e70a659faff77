// Money formatter, status box, header line and data label.
#include "ui/money_display.h"

#include <algorithm>

#include "state/text.h"
#include "ui/draw.h"
#include "ui/monthly_report.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// The unit of 10,000 yen as the player's language writes a figure in it: "%s万" in Japanese, which groups
// every sum by 兆, 億 and 万. A language whose pattern differs counts in thousands instead ("%sk" in
// English): it is given the figure in thousands of yen, and every figure there is grouped by threes.
// TRANSLATORS: a sum in units of 万 (10,000 yen), %s its figure; a translation other than "%s万" is handed
// the figure in thousands of yen, grouped by thousands ("500,010"), and every sum is grouped so.
constexpr std::string_view kManPattern = N_("%s万");

bool countsInMan() {
    return tr(kManPattern) == kManPattern;
}

// The whole part of a decimal text, its sign kept: "-1234" of "-1234.5".
std::string_view wholePart(std::string_view text) {
    return text.substr(0, std::min(text.find('.'), text.size()));
}

}  // namespace

std::string groupedFigure(std::string_view text) {
    const std::size_t sign = !text.empty() && text.front() == '-' ? 1 : 0;
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string out(text.substr(0, sign));
    for (std::size_t i = sign; i < point; ++i) {
        out += text[i];
        const std::size_t left = point - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    out += text.substr(point);
    return out;
}

std::string formatYen(Currency amount) {
    if (!countsInMan()) return groupedFigure(amount.text());
    std::u32string s = decodeUtf8(amount.text());
    std::u32string out;
    const std::size_t n = s.size();
    for (std::size_t i = 1; i <= n; ++i) {
        out += s[i - 1];
        std::size_t rest = n - i;
        if (rest == 12)
            out += U'兆';
        else if (rest == 8)
            out += U'億';
        else if (rest == 4)
            out += U'万';
    }
    return encodeUtf8(out);
}

std::string formatYenSum(Currency amount) {
    if (countsInMan()) return formatYen(amount);
    // TRANSLATORS: a sum of money in whole yen, %s its figure grouped by thousands ("48,593,900 yen"). The
    // Japanese shows its sums without a unit; only a language that does not count in 万 uses this.
    return trFill("%s円", {groupedFigure(amount.text())});
}

std::string formatManYen(Currency amount) {
    if (!countsInMan()) {
        const std::string text = amount.text();
        const std::string_view whole = wholePart(text);
        const std::size_t digits = whole.size() - (whole.starts_with('-') ? 1 : 0);
        if (digits < 5) return whole == "0" ? std::string(whole) : formatYenSum(amount);
        return trFill(kManPattern, {groupedFigure(whole.substr(0, whole.size() - 3))});
    }
    std::string f = formatYen(amount);
    std::size_t n = charCount(f);
    return n < 5 ? f : midChars(f, 1, n - 4);
}

std::string formatManCount(long long man) {
    if (countsInMan()) return trFill(kManPattern, {std::to_string(man)});
    return man == 0 ? "0" : trFill(kManPattern, {groupedFigure(std::to_string(man) + "0")});
}

std::string formatCount(long long n) {
    if (countsInMan()) return numberText(n);
    std::string out(1, n < 0 ? '-' : ' ');
    out += groupedFigure(
        std::to_string(n < 0 ? -static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n)));
    out += ' ';
    return out;
}

void drawStatus(Game& g) {
    Surface& p = g.surf.P2;
    setTextColour(p, kYellow);
    fillBox(p, 3, 58, 141, 31, kDarkGreen);
    // TRANSLATORS: the years are printed over the blanks at x 58..70 and the months at x 93..105;
    // keep the words around those places.
    printAt(p, 7, 60, tr("営業日数    年     ヶ月"));
    printAt(p, 7, 77, tr("資金"));
    setTextColour(p, kWhite);
    int months = g.s.monthsElapsed;
    printAt(p, months >= 120 ? 58 : 61, 60, numberText(months / 12));
    printAt(p, months % 12 >= 10 ? 93 : 97, 60, numberText(months % 12));
    // Funds from a damaged file can be wider than the box; they stay inside it.
    constexpr int kStatusBoxRight = 144;
    printAt(p, 36, 77, formatManYen(g.s.funds), kStatusBoxRight);
}

void drawHeader(Game& g) {
    // The work-state box ends at x 48.
    constexpr int kWorkBoxRight = 48;
    Surface& p = g.surf.P2;
    setTextColour(p, kBlack);
    fillBox(p, 5, 35, 43, 18, kLightGreen);
    fillBox(p, 53, 35, 42, 18, kLightGreen);
    printAt(p, 7, 39, tr("工事中"), kWorkBoxRight);
    setCursor(p, g.s.gameMode == 4 ? 53 : 55, 39);
    // The stage box ends at x 95.
    constexpr int kStageBoxRight = 95;
    if (g.s.gameMode > 3) {
        printText(p, " Free" + std::to_string(g.s.storyProgress == 4 ? 3 : g.s.storyProgress),
                  kStageBoxRight);
    } else {
        printText(p, midChars("Stage1Stage2Stage3", 6 * std::size_t(g.s.gameMode) - 5, 6), kStageBoxRight);
    }
    drawMonthlyReport(g);
}

void drawDataLabel(Game& g, std::string_view text) {
    g.look.dataLabel = text;
    Surface& p = g.surf.P2;
    setTextColour(p, kBlack);
    fillBox(p, 100, 35, 43, 18, kLightGreen);
    // The label is the state's Japanese text; a slot's digit goes into a translated pattern, and the place
    // follows the Japanese label.
    constexpr std::string_view kNew = N_("ＮＥＷ");
    constexpr std::string_view kData = "ﾃﾞｰﾀ";
    // TRANSLATORS: "ﾃﾞｰﾀ%s" is the data label of a saved slot, %s its digit; the box is 43 pixels wide.
    const std::string shown = text == kNew              ? tr(kNew)
                              : text.starts_with(kData) ? trFill("ﾃﾞｰﾀ%s", {text.substr(kData.size())})
                                                        : std::string(text);
    constexpr int kDataBoxRight = 143;
    printAt(p, text == kNew ? 104 : 102, 39, shown, kDataBoxRight);
}

}  // namespace mirandel
