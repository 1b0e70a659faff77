// The how-to-play page: the goal, the three right presses nobody finds alone, trading a month, saving and
// the keys. One dark blue box with a light green frame, headings in yellow and the rest in white, all in
// the panels' 12-dot text, as the investor's and the game's other notices are.
#include "screens/help_screen.h"

#include <string_view>

#include "ui/draw.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

enum class Style { Title, Heading, Body, Note };

struct HelpLine {
    Style style;
    std::string_view text;
};

constexpr HelpLine kPage[] = {
    {Style::Title, N_("ミランデルの遊び方")},
    {Style::Heading, N_("■ 目的")},
    {Style::Body, N_("遊園地を作り、毎月の営業でお客様を集めて利益を上げます。")},
    {Style::Body, N_("ストーリーでは出資者の目標（年末のランキングの順位）を")},
    {Style::Body, N_("達成します。資金がマイナスになると倒産です。")},
    {Style::Heading, N_("■ 右クリック")},
    {Style::Body, N_("・地図の施設：料金を決めます。レストランとみやげ屋は")},
    {Style::Body, N_("　料金０円で始まり、そのままでは売上がありません。")},
    {Style::Body, N_("・施設設置メニューのアイコン：名前と設置費用を表示します。")},
    {Style::Body, N_("・画面下の門のアイコン：タイトル画面に戻ります")},
    {Style::Body, N_("　（メインメニューのときだけ）。")},
    {Style::Heading, N_("■ 営業")},
    {Style::Body, N_("「営業開始」で１か月営業します。次の月は「営業続行」、")},
    {Style::Body, N_("建設に戻るときは「工事に入る」を押します。")},
    {Style::Body, N_("入園料、スタッフ、広告は「経営会議」で決めます。")},
    {Style::Heading, N_("■ セーブ")},
    {Style::Body, N_("メインメニューの「ｾｰﾌﾞ/ﾛｰﾄﾞ/ﾗﾝｸ」で３つのデータに保存し、")},
    {Style::Body, N_("タイトル画面のＬＯＡＤから続きを遊べます。")},
    {Style::Heading, N_("■ キー")},
    {Style::Body, N_("Ｆ１ この説明　 Ｆ１１ 全画面　 Ｆ１２ 画面を保存")},
    {Style::Body, N_("Ｍ 音楽のオン／オフ　 Ｃｔｒｌ＋Ｑ 終了")},
    {Style::Note, N_("（クリックで閉じます）")},
};

constexpr int kLineStep = 17;   // as in the investor's box
constexpr int kHeadingGap = 7;  // extra room above each heading
constexpr int kTextLeft = kHelpLeft + 14;
constexpr int kTextRight = kHelpLeft + kHelpWidth - 8;  // the last column any text may use

}  // namespace

void drawHelpPage(Game& g) {
    Surface& m = g.surf.P1;
    fillBox(m, kHelpLeft, kHelpTop, kHelpWidth, kHelpHeight, kDarkBlue);
    frameBox(m, kHelpLeft - 1, kHelpTop - 1, kHelpWidth + 2, kHelpHeight + 2, kLightGreen);
    setFontSize(m, 9);
    int y = kHelpTop + 12;
    for (const HelpLine& line : kPage) {
        int x = kTextLeft;
        switch (line.style) {
            case Style::Title:
                setTextColour(m, kYellow);
                x = kHelpLeft + (kHelpWidth - textWidth(m, tr(line.text))) / 2;
                break;
            case Style::Heading:
                setTextColour(m, kYellow);
                y += kHeadingGap;
                break;
            case Style::Body:
                setTextColour(m, kWhite);
                x += 12;
                break;
            case Style::Note:
                setTextColour(m, kYellow);
                y = kHelpTop + kHelpHeight - 24;
                x = kHelpLeft + (kHelpWidth - textWidth(m, tr(line.text))) / 2;
                break;
        }
        printAt(m, x, y, tr(line.text), kTextRight);
        y += kLineStep;
    }
}

}  // namespace mirandel
