// Money formatter, status box, header line and data label.
#include "ui/money_display.h"

#include "state/text.h"
#include "ui/draw.h"
#include "ui/monthly_report.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// The unit of 10,000 yen as the player's language writes a figure in it: "%s万" in Japanese, which groups
// every sum by 兆, 億 and 万; a language whose pattern differs (English counts in thousands: "%s0k") shows
// whole sums as plain digits and sums in units of 万 by its pattern.
std::string manPattern() {
    return tr("%s万");
}

}  // namespace

std::string formatYen(Currency amount) {
    if (manPattern() != "%s万") return amount.text();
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

std::string formatManYen(Currency amount) {
    if (const std::string pattern = manPattern(); pattern != "%s万") {
        const std::string digits = amount.text();
        return digits.size() < 5 ? digits : fillPattern(pattern, {digits.substr(0, digits.size() - 4)});
    }
    std::string f = formatYen(amount);
    std::size_t n = charCount(f);
    return n < 5 ? f : midChars(f, 1, n - 4);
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
