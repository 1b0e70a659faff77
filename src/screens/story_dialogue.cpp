// The investor's dialogues. Each is drawn whole at once and stays on the map until the map is next redrawn.
#include "screens/story_dialogue.h"

#include <span>

#include "screens/ranking_screen.h"
#include "ui/draw.h"
#include "ui/media.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// The left edge of every line, clear of the doubled face that drawDialogueBox paints from x 20.
constexpr int kTextX = 90;
constexpr int kBoxRight = 469;  // the last column inside the box: no line may leave it

// One line of a dialogue: y is one of the kDialogueLines slots, and text is an untranslated key
// passed through tr when printed.
struct Line {
    int y;
    std::string_view text;
};

// The investor's mood in a dialogue: his own face, or his face with pleased or disappointed eyes and mouth.
enum class Mood { Own, Pleased, Disappointed };

struct Dialogue {
    bool overRanking;  // this year's ranking table first, its history button covered
    Mood mood;
    std::span<const Line> lines;
};

constexpr Line kStage1[] = {
    {361, N_("よくきたな。わしは君の出資者となるゴードンじゃ。")},
    {378, N_("君は経営に関しての才能があるとのうわさじゃが、")},
    {395, N_("私は、何事もこの目でみなければ信じないたちでの。")},
    {412, N_("はじめから、全権をまかすわけにはいかんわい。")},
    {429, N_("手始めに、Ｌ２までの施設を使い、１年後の遊園地ランキングで")},
    {446, N_("１０位以内に入ってみせてくれ。 お手並み拝見じゃな。")},
};

constexpr Line kStage2[] = {
    {361, N_("ほほう、うまく遊園地を運営したものじゃ。なかなかやるの。")},
    {378, N_("じゃが、私は疑り深い性格での。まだまだ全権はまかせられんわい。")},
    {395, N_("次は、Ｌ４までの施設を使い、３年目の遊園地ランキングで")},
    {412, N_("５位以内にはいってみせてくれ。")},
    {429, N_("それが達成できたら、今度こそ君の力を認めてあげよう。")},
    {446, N_("それじゃ、がんばってくれたまえ。")},
};

constexpr Line kStage3[] = {
    {361, N_("すばらしい！ 君の実力は本物じゃ！そこで頼みがあるんじゃ。")},
    {378, N_("わしは他の事業で大赤字を出してしもうての。")},
    {395, N_("このままじゃ、倒産してしまうのじゃ。 お願いじゃ、助けてくれ！")},
    {412, N_("５年目の遊園地ランキングで１位になって欲しい。")},
    {429, N_("それが達成できたら、わしは破産せずに済むのじゃ。")},
    {446, N_("たのむ！君だけが頼りじゃ－－－－。")},
};

constexpr Line kFailure[] = {
    {361, N_("なんじゃ。 うわさだけの人物じゃったのか。")},
    {378, N_("残念じゃが、出資は打ち切りじゃ。")},
    {395, N_("勉強しなおして、出直すんじゃな。")},
};

// The slot at 429 stays empty: the last line stands apart as the game's own congratulation.
constexpr Line kCleared[] = {
    {361, N_("うおー！ ありがとう、よくやってくれた。")},
    {378, N_("君は本当に、すごいやつじゃ。")},
    {395, N_("お礼にわしの財産は、全て君にゆずろう。")},
    {412, N_("それでは、これからの君の活躍に期待しておるぞ。")},
    {446, N_("（ おめでとう！あなたはストーリーモードをクリアーしました。）")},
};

// Indexed by stage less one. Stage 1 opens over the empty park, and the later stages over the
// ranking table that judged the year.
constexpr Dialogue kStageIntros[] = {
    {false, Mood::Own, kStage1},
    {true, Mood::Pleased, kStage2},
    {true, Mood::Own, kStage3},
};

void show(Game& g, const Dialogue& d) {
    // The order matters: the table goes on the map first, and the box is then painted over its
    // lower part.
    if (d.overRanking) {
        showYearRanking(g);
        hideYearlyRankingButton(g);
    }
    drawDialogueBox(g);
    // Own keeps the face that drawDialogueBox painted. Otherwise the eye and mouth cells for
    // kPleased (3) or kDisappointed (5) are painted over it.
    if (d.mood != Mood::Own) {
        const int part = d.mood == Mood::Pleased ? kPleased : kDisappointed;
        paintFaceEyes(g, faceEyes(part));
        paintFaceMouth(g, faceMouth(part));
    }
    for (const Line& line : d.lines) printDialogueLine(g, line.y, line.text);
}

}  // namespace

void drawDialogueBox(Game& g) {
    using namespace sheet;
    Surface& m = g.surf.P1;
    setTextColour(m, kWhite);
    // Past month 20 the map may still carry a ranking table from an earlier display, so its button
    // is covered before the box goes on.
    if (g.s.monthsElapsed > 20) hideYearlyRankingButton(g);
    // The box spans x 10..469 and y 350..469, so all six line slots, 361..446, fall inside it;
    // kBoxRight is its last column.
    fillBox(m, 10, 350, 460, 120, kDarkBlue);
    // The face cell, doubled at 20,360; the eye and mouth parts later land on it at 36,378 and
    // 36,400.
    paintScaled(m, g.surf.sheet, 20, 360, 2 * kCell, 2 * kCell, kFaceX, kFaceY, kCell, kCell);
}

void printDialogueLine(Game& g, int y, std::string_view text) {
    printAt(g.surf.P1, kTextX, y, tr(text), kBoxRight);
}

Cell faceEyes(int choice) {
    using namespace sheet;
    if (choice == 1) return {kFaceEyesX, kFaceEyesY};
    // Choice 2 gives the stepped column and the first row; 3 the first column and row; 4 the
    // stepped column and row; 5 the first column and the stepped row.
    return {kFacePartsX + (choice % 2 ? 0 : kFacePartStep), kFacePartsY + (choice <= 3 ? 0 : kFacePartStep)};
}

Cell faceMouth(int choice) {
    using namespace sheet;
    if (choice == 1) return {kFaceMouthX, kFaceMouthY};
    // A variant's mouth sits kFacePartMouthDy below its eyes in the same column, so faceEyes picks
    // the cell for both.
    const Cell eyes = faceEyes(choice);
    return {eyes.x, eyes.y + kFacePartMouthDy};
}

void paintFaceEyes(Game& g, Cell source) {
    using namespace sheet;
    paintScaled(g.surf.P1, g.surf.sheet, 36, 378, 2 * kEyesW, 2 * kEyesH, source.x, source.y, kEyesW, kEyesH);
}

void paintFaceMouth(Game& g, Cell source) {
    using namespace sheet;
    paintScaled(g.surf.P1, g.surf.sheet, 36, 400, 2 * kMouthW, 2 * kMouthH, source.x, source.y, kMouthW,
                kMouthH);
}

void showStageIntro(Game& g, int stage) {
    // A stage outside 1..3 draws nothing, which also keeps the index into kStageIntros in range.
    if (stage < 1 || stage > 3) return;
    show(g, kStageIntros[stage - 1]);
}

void showStoryFailure(Game& g) {
    show(g, {false, Mood::Disappointed, kFailure});
    // The farewell fills only the first three slots, leaving y 425 free for THE END in yellow; the
    // box's own lines were already printed in white.
    setTextColour(g.surf.P1, kYellow);
    printDialogueLine(g, 425, N_("             ＴＨＥ  ＥＮＤ"));
    stopMusic(g);
}

// His thanks go over this year's table with pleased eyes and mouth.
void showStoryCleared(Game& g) {
    show(g, {true, Mood::Pleased, kCleared});
}

}  // namespace mirandel
