// The consultant's advice: the table, the monthly choice, paging and cycling.
#include "screens/consultant.h"

#include <array>

#include "state/shared_fields.h"
#include "state/text.h"
#include "ui/draw.h"
#include "ui/media.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// The table holds 47 entries, and entry n sits at index n - 1. A one-line piece has an empty
// second line, which showAdvice still prints, blank. The texts are marked with N_ and only
// translated by tr when drawn.
constexpr std::array<Advice, kAdviceEntries> kAdvice = {{
    {N_("ｱﾄﾗｸｼｮﾝ、みやげ屋、ﾚｽﾄﾗﾝ、トイレは"),
     N_("入口から、道がつながっていないと効果がありません。")},  // 1
    {N_("施設 （ｱﾄﾗｸｼｮﾝ、ﾚｽﾄﾗﾝ、みやげ屋） は、"),
     N_("近くに同じ施設があると、利用人数が減るので、気をつけて下さい。")},     // 2
    {N_("ﾚｽﾄﾗﾝのとなりにトイレがあると、利用人数は半分になるでしょう。"), ""},  // 3
    {N_("みやげ屋は門から遠くはなれると、集客力がおちると思う。"), ""},         // 4
    {N_("ﾚｽﾄﾗﾝは、人の多い所に設置すると効果があります。"), ""},                // 5
    {N_("城とキャラクターは多いほど、集客効果があるが、限界がある。"), ""},     // 6
    {N_("同じ広告を続けて行うと、効果は落ちてくるが、時間がたつと戻るよ。"),
     N_("（ 広告の種類が違うと、これは当てはまりません。）")},    // 7
    {N_("ｲﾍﾞﾝﾄも、同じのを続けてやると、効果が減ります。"), ""},  // 8
    {N_("（人件費）初年度は、全て一人当り月５０万かかる。"),
     N_("２年度以降は、４割ずつ上がるよ。（最大は、一人当り月２００万）")},  // 9
    {N_("トイレ数が少ない、又は、ｸﾘﾝﾘﾈｽ、治安が悪いと、"),
     N_("それがうわさになり、当月でなく、次月の客数が減ります。")},  // 10
    {N_("ﾚﾍﾞﾙが低いｱﾄﾗｸｼｮﾝは、入口から遠くなるほど客数が減るよ。"),
     N_("（ただし、ｱﾄﾗｸｼｮﾝが密集していれば、これはあてはまりません。）")},  // 11
    {N_("開発は、投資した金額合計、累計期間によって成功します。"),
     N_("全て開発するには、最低２年以上かかるでしょう。")},  // 12
    {N_("ランキングの入園者数に関して言うと、"),
     N_("直前の広告、ｲﾍﾞﾝﾄによる増減は対象外となります。")},                             // 13
    {N_("トイレは、客数が約２６００人当りに１つ以上、"), N_("あるといいと思います。")},  // 14
    {N_("スイーパーは、客数が約５００人当りに１人以上、"),
     N_("及び、園内の広さで １０当りに１人以上、いるといいと思います。")},                              // 15
    {N_("ガードマンは、客数が約６００人当りに１人以上、"), N_("いるといいと思います。")},               // 16
    {N_("メカニックは、客数が約５００人当りに１つ以下だと、"), N_("ｱﾄﾗｸｼｮﾝの故障確率が上がります。")},  // 17
    {N_("自然は、園内の広さで ７当りに自然ポイント１つ以上、"), N_("あるといいと思います。")},          // 18
    {N_("ハンバーガー屋（ﾚｽﾄﾗﾝ）の最適料金は、約６００ でしょう。"), ""},                               // 19
    {N_("キャラクターグッズ屋(みやげ屋)の最適料金は、約４８０ でしょう。"), ""},                        // 20
    {N_("洋食屋（定食）、和食屋（寿司）（ﾚｽﾄﾗﾝ）の各最適料金は、"),
     N_("約１２００、約１８００でしょう。")},  // 21
    {N_("菓子詰合せ店、高価特産物店(みやげ屋)の各最適料金は、"),
     N_("約１６００、約２５００ でしょう。")},                                  // 22
    {N_("（ｲﾍﾞﾝﾄ）フラワー祭りは、園内の花の多さが重要です。"), ""},            // 23
    {N_("（ｲﾍﾞﾝﾄ）スタンプラリーは、ｱﾄﾗｸｼｮﾝ数がカギになりますね。"), ""},       // 24
    {N_("（ｲﾍﾞﾝﾄ）ゲーム大会は、ゲームセンターの数が多いといいですよ。"), ""},  // 25
    {N_("（ｲﾍﾞﾝﾄ）ハローキテァーの仲間たち 、ムッケとガチョピンと遊ぼう 、"),
     N_("   ウレトラマンショーは、ショースペースか、大劇場が必要です。")},             // 26
    {N_("（ｲﾍﾞﾝﾄ）ガーデニングフェアーは、園内の花と木の多さが重要です。"), ""},       // 27
    {N_("（ｲﾍﾞﾝﾄ）パレード、スペシャルパレードはある程度の道があればＯＫ！"), ""},     // 28
    {N_("（ｲﾍﾞﾝﾄ）キャラクターフェスタ は 、キャラクターの数が多い程、いい。 "), ""},  // 29
    {N_("（ｲﾍﾞﾝﾄ）美化シンポジウムは、スイーパーの数が多い程、いいと思う。"), ""},     // 30
    {N_("（ｲﾍﾞﾝﾄ）自然といっしょ は、木、池、花 "),
     N_("   及び、自然ポイントのあるｱﾄﾗｸｼｮﾝの数が多いほどいいぞ。")},  // 31
    {N_("（ｲﾍﾞﾝﾄ）ピコリナコンサートは、ショースペースか、大劇場が必要。"),
     N_("   ショースペースは、約５００、大劇場は、約１０００が最適料金。")},  // 32
    {N_("（ｲﾍﾞﾝﾄ）キャッツツは、ショースペースか、大劇場が必要です。"),
     N_("   ショースペースは、約７００、大劇場は、約１３００が最適料金。")},  // 33
    {N_("（ｲﾍﾞﾝﾄ）ガルムズのコンサートは、ショースペースか、大劇場が必要。"),
     N_("   ショースペースは、約９００、大劇場は、約１６００が最適料金。")},  // 34
    {N_("（ｲﾍﾞﾝﾄ）スターウェーズ 特別試写会は、ショースペースか、"),
     N_("   大劇場が必要。各最適料金は、約１１００、約１９００です。")},  // 35
    {N_("（ｲﾍﾞﾝﾄ）ズビダバ・クルリン ショーは、ショースペースか、 "),
     N_("   大劇場が必要。各最適料金は、約１３００、約２２００です。")},  // 36
    {N_("（ｲﾍﾞﾝﾄ）ボクシングのタイトルマッチ は、ショースペースか、"),
     N_("   大劇場が必要。各最適料金は、約１５００、約２５００です。")},  // 37
    {N_("（ｲﾍﾞﾝﾄ）キャッスルフェアーは、城、キャッスルツアー、"),
     N_("   パオズキャッスルの合計数が多いほどいいぞ。")},                                       // 38
    {N_("（ｲﾍﾞﾝﾄ）コースターフェアーは、各コースターの合計数が"), N_("   多いほどＯＫです。")},  // 39
    {N_("（ｲﾍﾞﾝﾄ）モンスターバトル大会は、お化け屋敷、最後のダンジョン、"),
     N_("   シューティングライド、ドラゴンコースーターが対象です。")},          // 40
    {N_("（ｲﾍﾞﾝﾄ）観覧車でお見合い大会は、観覧車、大観覧車が当然必要。"), ""},  // 41
    {N_("（ｲﾍﾞﾝﾄ）世界の料理の鉄人バトルは、各ﾚｽﾄﾗﾝが多いほどいい。"), ""},     // 42
    {N_("（ｲﾍﾞﾝﾄ）ＴＶチャンピョンは、園内が広いと成功しやすいぞ。"), ""},      // 43
    {N_("（ｲﾍﾞﾝﾄ）パターゴルフ世界大会は、パターゴルフが、当然必要だ。"), ""},  // 44
    {N_("（ｲﾍﾞﾝﾄ）ウォーターフェスティバルは、池、ｼﾞｬﾝｸﾞﾙｸﾞﾙｸﾞﾙ、ｽﾜﾝﾎﾞｰﾄ、"),
     N_("   釣り堀、ｳｫｰﾀｰｺｰｽﾀｰ、ﾗｽﾄﾚｼﾞｪﾝﾄﾞ、ｻﾌﾞﾏﾘﾝｺｰｽﾀｰが対象です。")},  // 45
    {N_("Ｌ１のｱﾄﾗｸｼｮﾝの最適料金は、約１２０ でしょう。"),
     N_("同じように、Ｌ２は約２４０、Ｌ３は約３６０というかんじです。")},                       // 46
    {N_("入場料は、私の考えでは、"), N_("ｱﾄﾗｸｼｮﾝのﾚﾍﾞﾙ合計の約４０倍が相場という感じです。")},  // 47
}};

// The record adviceGiven is read character by character, and character n - 1 is the mark for entry
// n. A character that is neither of these two marks counts as neither given nor waiting.
constexpr char32_t kGivenMark = U'1';
constexpr char32_t kNotGivenMark = U'0';

// The record by characters; a record that is not even UTF-8 holds no marks at all.
std::u32string adviceMarks(const GameState& s) {
    // An undecodable record gives empty marks. No entry then reads as given, and giveNextAdvice
    // finds nothing to give.
    try {
        return decodeUtf8(s.adviceGiven);
    } catch (const EncodingError&) {
        return {};
    }
}

// Yields 0 for any n outside 1..marks.size(). For example, with marks "10", n = 3 yields 0, so a
// short record neither marks entry 3 as given nor offers it as waiting.
char32_t markOf(const std::u32string& marks, int n) {
    return n >= 1 && static_cast<std::size_t>(n) <= marks.size() ? marks[static_cast<std::size_t>(n) - 1] : 0;
}

// The first entry not yet given, marked as given now; 0 once all 46 have been given.
Byte giveNextAdvice(GameState& s) {
    // The loop below writes back into this decoded copy, so only an entry whose mark is exactly
    // '0' is changed. The whole record is re-encoded on each call that gives advice.
    std::u32string marks = adviceMarks(s);
    // The loop stops at 46, so entry 47 is never given here. For example, with marks "110…", n = 3
    // is the first '0': it becomes '1', the record is re-encoded and 3 is returned.
    for (int n = 1; n <= kAdviceGiven; ++n) {
        if (markOf(marks, n) != kNotGivenMark) continue;
        marks[static_cast<std::size_t>(n) - 1] = kGivenMark;
        s.adviceGiven = encodeUtf8(marks);
        return static_cast<Byte>(n);
    }
    // This is reached when no position in 1..46 holds '0', whether every entry is given, the
    // record is too short or it could not be decoded.
    return kNoHintYet;
}

// The box lies inside map x 39..441; its text stops at the frame.
constexpr int kAdviceRight = 440;

}  // namespace

const Advice* adviceEntry(int n) {
    return n >= 1 && n <= kAdviceEntries ? &kAdvice[static_cast<std::size_t>(n) - 1] : nullptr;
}

bool isAdviceGiven(const GameState& s, int n) {
    return markOf(adviceMarks(s), n) == kGivenMark;
}

void showAdvice(Game& g, int entry) {
    Surface& m = g.surf.P1;
    fillBox(m, 40, 300, 400, 65, kDarkBlue);
    frameBox(m, 39, 299, 402, 67, kLightGreen);
    setTextColour(m, kYellow);
    printAt(m, 70, 310, tr("< 経営コンサルタントの助言 >"), kAdviceRight);
    setTextColour(m, kWhite);
    if (const Advice* a = adviceEntry(entry)) {
        printAt(m, 57, 327, tr(a->first), kAdviceRight);
        printAt(m, 57, 344, tr(a->second), kAdviceRight);
    }
}

void consultantStep(Game& g) {
    GameState& s = g.s;
    // The replay pointer returns to entry 1 on every opening. It is reset before the free-game
    // check, so free games reset it too.
    adviceToReplay(s) = 1;
    // Free games have no consultant.
    constexpr Byte kFreeGame = 4;
    // Once this month's roll has set 99, nothing here changes hintIndex.
    if (s.gameMode == kFreeGame || s.hintIndex == kNoAdviceThisMonth) return;
    if (adviceEntry(s.hintIndex)) {
        // Chosen earlier this month, or reached by cycling: shown again, nothing new given.
        showAdvice(g, s.hintIndex);
        return;
    }
    // A hintIndex of 48..98 is neither shown nor rolled again.
    if (s.hintIndex != kNoHintYet) return;
    // One month in twenty the consultant has nothing to say.
    if (g.pf.random->below(20) == 4) {
        s.hintIndex = kNoAdviceThisMonth;
        return;
    }
    // When giveNextAdvice returns 0 (nothing left to give), hintIndex stays 0. The box then shows
    // its heading over two empty lines, and the next opening rolls again.
    s.hintIndex = giveNextAdvice(s);
    showAdvice(g, s.hintIndex);
}

void pageAdvice(Game& g) {
    // This is a reference into the game state, so the increment below is kept between presses
    // until consultantStep resets it to 1.
    Byte& next = adviceToReplay(g.s);
    // Only entries of the table are replayed, whatever a damaged record marks beyond it.
    if (!adviceEntry(next) || !isAdviceGiven(g.s, next)) return;
    // Paging stops at the first entry not marked as given. For example, with marks "1101", presses
    // show 1, then 2, and further presses do nothing while next stays 3. next never passes 48, so
    // the Byte does not wrap.
    showAdvice(g, next);
    next += 1;
}

void cycleAdvice(Game& g) {
    GameState& s = g.s;
    // Cycling works only when hintIndex is 1..98, that is, after an entry has been shown this
    // month. The stepped index is kept in hintIndex, which is why a reopened report shows it
    // again.
    if (s.hintIndex < 1 || s.hintIndex >= kNoAdviceThisMonth) return;
    playSound(g, 2);
    // An index of 47 or more wraps to 1. For example, 46 steps to 47, and 47 steps to 1.
    s.hintIndex = s.hintIndex >= kAdviceEntries ? 1 : static_cast<Byte>(s.hintIndex + 1);
    showAdvice(g, s.hintIndex);
}

}  // namespace mirandel
