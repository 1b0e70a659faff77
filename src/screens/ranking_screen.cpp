// The ranking screens. Both are painted over the whole map; the side panel keeps the save menu's ranking
// button, which draws the year's table again, and the back button. Numbers are printed as the game prints
// every number (a sign blank, the digits, a blank), three pixels further left from 10 up so that one- and
// two-digit values line up on the right.
#include "screens/ranking_screen.h"

#include <array>
#include <string>

#include "state/text.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/media.h"
#include "ui/shown_names.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// Half-width and full-width katakana mixed as the parks spell themselves.
constexpr std::array<std::string_view, 14> kRivalNames = {
    N_("東京ﾃﾞｨｽﾞﾐｰﾗﾝﾄﾞ"),  N_("長鳥ｽﾊﾟｰﾗﾝﾄﾞ"),         N_("志魔ｲﾀﾘｱ村"),       N_("倉敷ﾁﾊﾞﾘ公園"),
    N_("鈴賀ｻｰｷｯﾄ"),        N_("富士急ﾛｳﾗﾝﾄﾞ"),         N_("後薬園ゆうえんち"), N_("メムコ・ナンジャタウン"),
    N_("東京ジォイポリス"), N_("日本戦国時代村"),       N_("浅草華やしき"),     N_("奈良ｺﾞﾘｰﾑﾗﾝﾄﾞ"),
    N_("ｴｷｽﾊﾟﾗﾝﾄﾞ"),        N_("関ヶ原メメードランド"),
};
constexpr int kPlayerPark = 14;

constexpr Rect kHistoryButton{310, 21, 440, 40};         // "各年ごとのランキング" on the map
constexpr Rect kRankingButton{-kOpen, 361, kOpen, 379};  // the save menu's "ランキング", still showing

// The year's table: the name column, then three columns of a category's rank and score.
struct Column {
    int x;
    int w;
};
constexpr Column kYearColumns[] = {{35, 194}, {239, 62}, {311, 62}, {383, 62}};
constexpr Label kYearHeadings[] = {
    {108, 49, N_("総合順位")}, {245, 49, N_("  資産")}, {317, 49, N_("入園者数")}, {389, 49, N_("人気度 ")}};
// Entries 1..7 of a row: the overall score, then each category's rank and score.
constexpr int kYearValueX[] = {194, 241, 266, 313, 338, 385, 410};
// A long name is cut just before the first line of the position column, which stays whole.
constexpr int kNameRightEdge = 166;

constexpr Label kHistoryHeadings[] = {{100, 49, N_("  年度")},
                                      {172, 49, N_("総合順位")},
                                      {244, 49, N_("  資産")},
                                      {316, 49, N_("入園者数")},
                                      {388, 49, N_("人気度 ")}};
// Entries 0..7 of a year: the overall rank, the overall score, each category's rank and score.
constexpr int kHistoryValueX[] = {169, 192, 241, 264, 313, 336, 385, 408};

void printNumber(Surface& m, int x, int y, int value) {
    printAt(m, value >= 10 ? x - 3 : x, y, numberText(value));
}

// Two magenta lines down a category column, before and after its rank.
void columnLines(Surface& m, int x, int length) {
    drawLine(m, x, 63, 0, length, kMagenta);
    drawLine(m, x + 20, 63, 0, length, kMagenta);
}

void drawRankingButton(Game& g) {
    playSound(g, 1);
    showYearRanking(g);
}

void onRankingPress(Game& g, const Press& p) {
    if (kRankingButton.contains(p.x, p.y)) drawRankingButton(g);
}

void onRankingMapPress(Game& g, const Press& p, Cell) {
    if (p.right() || !kHistoryButton.contains(p.x, p.y)) return;
    playSound(g, 2);
    showYearlyHistory(g);
}

}  // namespace

std::string_view rivalName(int park) {
    if (park < 0 || park >= static_cast<int>(kRivalNames.size())) return {};
    return kRivalNames[static_cast<std::size_t>(park)];
}

void openRankingDisplay(Game& g) {
    if (g.s.monthsElapsed <= 11) return;
    g.s.uiMode = mode::kRanking;
    playSound(g, 1);
    showYearRanking(g);
    fillBox(g.surf.P2, 5, 115, 137, 239, kOliveBrown);
    printAt(g.surf.P2, 26, 200, tr("ランキング表示中"));
}

void showYearRanking(Game& g) {
    const GameState& s = g.s;
    Surface& m = g.surf.P1;
    fillBox(m, 0, 0, 480, 480, kDarkGreen);
    setTextColour(m, kYellow);
    fillBox(m, 15, 15, 450, 321, kDarkBlue);
    printAt(m, 60, 25, trFill("< %s年目のランキング >", {std::to_string(s.monthsElapsed / 12)}));

    fillBox(m, 310, 21, 130, 19, kOliveBrown);
    frameBox(m, 310, 21, 130, 19, kLightGreen);
    printAt(m, 318, 25, tr("各年ごとのランキング"));

    for (int i = 0; i < 4; ++i) {
        const Column& c = kYearColumns[i];
        fillBox(m, c.x, 46, c.w, 272, kOliveBrown);
        columnLines(m, 72 * i + 167, 255);
    }
    printLabels(m, kYearHeadings);

    setTextColour(m, kWhite);
    for (int r = 0; r < 15; ++r) {
        const int top = 63 + 17 * r;
        const int line = 66 + 17 * r;
        const std::size_t row = static_cast<std::size_t>(r);
        frameBox(m, 35, top, 410, 17, kMagenta);
        std::string name;  // the player's park as named, a rival's in the player's language
        if (s.parkStats[0][row] == kPlayerPark) {
            name = shownName(s.slotLabels[3]);
            frameBox(m, 36, top + 1, 408, 15, kYellow);
        } else {
            name = tr(rivalName(s.parkStats[0][row]));
        }
        printAt(m, 40, line, name, kNameRightEdge);
        printNumber(m, 169, line, r + 1);
        for (std::size_t k = 1; k < s.parkStats.size(); ++k)
            printNumber(m, kYearValueX[k - 1], line, s.parkStats[k][row]);
    }
}

void showYearlyHistory(Game& g) {
    const GameState& s = g.s;
    Surface& m = g.surf.P1;
    fillBox(m, 0, 0, 480, 480, kDarkGreen);
    setTextColour(m, kYellow);
    fillBox(m, 75, 15, 390, 410, kDarkBlue);
    printAt(m, 132, 25, trFill("< %s の各年ごとのランキング >", {shownNameTrimmed(s.slotLabels[3])}));

    for (int i = 0; i < 5; ++i) {
        fillBox(m, 72 * i + 95, 46, 62, 357, kOliveBrown);
        if (i > 0) columnLines(m, 72 * i + 95, 340);
    }
    printLabels(m, kHistoryHeadings);

    setTextColour(m, kWhite);
    const int yearsRanked = s.monthsElapsed / 12;
    for (int y = 0; y < 20; ++y) {
        const int line = 66 + 17 * y;
        frameBox(m, 95, 63 + 17 * y, 350, 17, kMagenta);
        printAt(m, y + 1 >= 10 ? 112 : 115, line, trFill("%s年", {std::to_string(y + 1)}));
        if (yearsRanked < y + 1) continue;
        for (std::size_t k = 0; k < s.rankHistory.size(); ++k)
            printNumber(m, kHistoryValueX[k], line, s.rankHistory[k][static_cast<std::size_t>(y)]);
    }
}

void hideYearlyRankingButton(Game& g) {
    fillBox(g.surf.P1, 310, 21, 130, 19, kDarkBlue);
}

constinit const Screen kRankingScreen = {"ranking", &mode::equals<mode::kRanking>, &onRankingPress,
                                         &onRankingMapPress};

}  // namespace mirandel
