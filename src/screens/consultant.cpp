// The consultant's advice: the table, the monthly choice, paging and cycling.
#include "screens/consultant.h"

#include <array>

#include "state/shared_fields.h"
#include "state/text.h"
#include "ui/draw.h"
#include "ui/media.h"

namespace mirandel {

namespace {

constexpr std::array<Advice, kAdviceEntries> kAdvice = {{
    {"ｱﾄﾗｸｼｮﾝ、みやげ屋、ﾚｽﾄﾗﾝ、トイレは", "入口から、道がつながっていないと効果がありません。"},  // 1
    {"施設 （ｱﾄﾗｸｼｮﾝ、ﾚｽﾄﾗﾝ、みやげ屋） は、",
     "近くに同じ施設があると、利用人数が減るので、気をつけて下さい。"},     // 2
    {"ﾚｽﾄﾗﾝのとなりにトイレがあると、利用人数は半分になるでしょう。", ""},  // 3
    {"みやげ屋は門から遠くはなれると、集客力がおちると思う。", ""},         // 4
    {"ﾚｽﾄﾗﾝは、人の多い所に設置すると効果があります。", ""},                // 5
    {"城とキャラクターは多いほど、集客効果があるが、限界がある。", ""},     // 6
    {"同じ広告を続けて行うと、効果は落ちてくるが、時間がたつと戻るよ。",
     "（ 広告の種類が違うと、これは当てはまりません。）"},    // 7
    {"ｲﾍﾞﾝﾄも、同じのを続けてやると、効果が減ります。", ""},  // 8
    {"（人件費）初年度は、全て一人当り月５０万かかる。",
     "２年度以降は、４割ずつ上がるよ。（最大は、一人当り月２００万）"},  // 9
    {"トイレ数が少ない、又は、ｸﾘﾝﾘﾈｽ、治安が悪いと、",
     "それがうわさになり、当月でなく、次月の客数が減ります。"},  // 10
    {"ﾚﾍﾞﾙが低いｱﾄﾗｸｼｮﾝは、入口から遠くなるほど客数が減るよ。",
     "（ただし、ｱﾄﾗｸｼｮﾝが密集していれば、これはあてはまりません。）"},  // 11
    {"開発は、投資した金額合計、累計期間によって成功します。",
     "全て開発するには、最低２年以上かかるでしょう。"},                                           // 12
    {"ランキングの入園者数に関して言うと、", "直前の広告、ｲﾍﾞﾝﾄによる増減は対象外となります。"},  // 13
    {"トイレは、客数が約２６００人当りに１つ以上、", "あるといいと思います。"},                   // 14
    {"スイーパーは、客数が約５００人当りに１人以上、",
     "及び、園内の広さで １０当りに１人以上、いるといいと思います。"},                                // 15
    {"ガードマンは、客数が約６００人当りに１人以上、", "いるといいと思います。"},                     // 16
    {"メカニックは、客数が約５００人当りに１つ以下だと、", "ｱﾄﾗｸｼｮﾝの故障確率が上がります。"},        // 17
    {"自然は、園内の広さで ７当りに自然ポイント１つ以上、", "あるといいと思います。"},                // 18
    {"ハンバーガー屋（ﾚｽﾄﾗﾝ）の最適料金は、約６００ でしょう。", ""},                                 // 19
    {"キャラクターグッズ屋(みやげ屋)の最適料金は、約４８０ でしょう。", ""},                          // 20
    {"洋食屋（定食）、和食屋（寿司）（ﾚｽﾄﾗﾝ）の各最適料金は、", "約１２００、約１８００でしょう。"},  // 21
    {"菓子詰合せ店、高価特産物店(みやげ屋)の各最適料金は、", "約１６００、約２５００ でしょう。"},    // 22
    {"（ｲﾍﾞﾝﾄ）フラワー祭りは、園内の花の多さが重要です。", ""},                                      // 23
    {"（ｲﾍﾞﾝﾄ）スタンプラリーは、ｱﾄﾗｸｼｮﾝ数がカギになりますね。", ""},                                 // 24
    {"（ｲﾍﾞﾝﾄ）ゲーム大会は、ゲームセンターの数が多いといいですよ。", ""},                            // 25
    {"（ｲﾍﾞﾝﾄ）ハローキテァーの仲間たち 、ムッケとガチョピンと遊ぼう 、",
     "   ウレトラマンショーは、ショースペースか、大劇場が必要です。"},             // 26
    {"（ｲﾍﾞﾝﾄ）ガーデニングフェアーは、園内の花と木の多さが重要です。", ""},       // 27
    {"（ｲﾍﾞﾝﾄ）パレード、スペシャルパレードはある程度の道があればＯＫ！", ""},     // 28
    {"（ｲﾍﾞﾝﾄ）キャラクターフェスタ は 、キャラクターの数が多い程、いい。 ", ""},  // 29
    {"（ｲﾍﾞﾝﾄ）美化シンポジウムは、スイーパーの数が多い程、いいと思う。", ""},     // 30
    {"（ｲﾍﾞﾝﾄ）自然といっしょ は、木、池、花 ",
     "   及び、自然ポイントのあるｱﾄﾗｸｼｮﾝの数が多いほどいいぞ。"},  // 31
    {"（ｲﾍﾞﾝﾄ）ピコリナコンサートは、ショースペースか、大劇場が必要。",
     "   ショースペースは、約５００、大劇場は、約１０００が最適料金。"},  // 32
    {"（ｲﾍﾞﾝﾄ）キャッツツは、ショースペースか、大劇場が必要です。",
     "   ショースペースは、約７００、大劇場は、約１３００が最適料金。"},  // 33
    {"（ｲﾍﾞﾝﾄ）ガルムズのコンサートは、ショースペースか、大劇場が必要。",
     "   ショースペースは、約９００、大劇場は、約１６００が最適料金。"},  // 34
    {"（ｲﾍﾞﾝﾄ）スターウェーズ 特別試写会は、ショースペースか、",
     "   大劇場が必要。各最適料金は、約１１００、約１９００です。"},  // 35
    {"（ｲﾍﾞﾝﾄ）ズビダバ・クルリン ショーは、ショースペースか、 ",
     "   大劇場が必要。各最適料金は、約１３００、約２２００です。"},  // 36
    {"（ｲﾍﾞﾝﾄ）ボクシングのタイトルマッチ は、ショースペースか、",
     "   大劇場が必要。各最適料金は、約１５００、約２５００です。"},  // 37
    {"（ｲﾍﾞﾝﾄ）キャッスルフェアーは、城、キャッスルツアー、",
     "   パオズキャッスルの合計数が多いほどいいぞ。"},                                   // 38
    {"（ｲﾍﾞﾝﾄ）コースターフェアーは、各コースターの合計数が", "   多いほどＯＫです。"},  // 39
    {"（ｲﾍﾞﾝﾄ）モンスターバトル大会は、お化け屋敷、最後のダンジョン、",
     "   シューティングライド、ドラゴンコースーターが対象です。"},          // 40
    {"（ｲﾍﾞﾝﾄ）観覧車でお見合い大会は、観覧車、大観覧車が当然必要。", ""},  // 41
    {"（ｲﾍﾞﾝﾄ）世界の料理の鉄人バトルは、各ﾚｽﾄﾗﾝが多いほどいい。", ""},     // 42
    {"（ｲﾍﾞﾝﾄ）ＴＶチャンピョンは、園内が広いと成功しやすいぞ。", ""},      // 43
    {"（ｲﾍﾞﾝﾄ）パターゴルフ世界大会は、パターゴルフが、当然必要だ。", ""},  // 44
    {"（ｲﾍﾞﾝﾄ）ウォーターフェスティバルは、池、ｼﾞｬﾝｸﾞﾙｸﾞﾙｸﾞﾙ、ｽﾜﾝﾎﾞｰﾄ、",
     "   釣り堀、ｳｫｰﾀｰｺｰｽﾀｰ、ﾗｽﾄﾚｼﾞｪﾝﾄﾞ、ｻﾌﾞﾏﾘﾝｺｰｽﾀｰが対象です。"},  // 45
    {"Ｌ１のｱﾄﾗｸｼｮﾝの最適料金は、約１２０ でしょう。",
     "同じように、Ｌ２は約２４０、Ｌ３は約３６０というかんじです。"},                   // 46
    {"入場料は、私の考えでは、", "ｱﾄﾗｸｼｮﾝのﾚﾍﾞﾙ合計の約４０倍が相場という感じです。"},  // 47
}};

constexpr char32_t kGivenMark = U'1';
constexpr char32_t kNotGivenMark = U'0';

// The record by characters; a record that is not even UTF-8 holds no marks at all.
std::u32string adviceMarks(const GameState& s) {
    try {
        return decodeUtf8(s.adviceGiven);
    } catch (const EncodingError&) {
        return {};
    }
}

char32_t markOf(const std::u32string& marks, int n) {
    return n >= 1 && static_cast<std::size_t>(n) <= marks.size() ? marks[static_cast<std::size_t>(n) - 1] : 0;
}

// The first entry not yet given, marked as given now; 0 once all 46 have been given.
Byte giveNextAdvice(GameState& s) {
    std::u32string marks = adviceMarks(s);
    for (int n = 1; n <= kAdviceGiven; ++n) {
        if (markOf(marks, n) != kNotGivenMark) continue;
        marks[static_cast<std::size_t>(n) - 1] = kGivenMark;
        s.adviceGiven = encodeUtf8(marks);
        return static_cast<Byte>(n);
    }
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
    printAt(m, 70, 310, "< 経営コンサルタントの助言 >", kAdviceRight);
    setTextColour(m, kWhite);
    if (const Advice* a = adviceEntry(entry)) {
        printAt(m, 57, 327, a->first, kAdviceRight);
        printAt(m, 57, 344, a->second, kAdviceRight);
    }
}

void consultantStep(Game& g) {
    GameState& s = g.s;
    adviceToReplay(s) = 1;
    // Free games have no consultant.
    constexpr Byte kFreeGame = 4;
    if (s.gameMode == kFreeGame || s.hintIndex == kNoAdviceThisMonth) return;
    if (adviceEntry(s.hintIndex)) {
        // Chosen earlier this month, or reached by cycling: shown again, nothing new given.
        showAdvice(g, s.hintIndex);
        return;
    }
    if (s.hintIndex != kNoHintYet) return;
    // One month in twenty the consultant has nothing to say.
    if (g.pf.random->below(20) == 4) {
        s.hintIndex = kNoAdviceThisMonth;
        return;
    }
    s.hintIndex = giveNextAdvice(s);
    showAdvice(g, s.hintIndex);
}

void pageAdvice(Game& g) {
    Byte& next = adviceToReplay(g.s);
    // Only entries of the table are replayed, whatever a damaged record marks beyond it.
    if (!adviceEntry(next) || !isAdviceGiven(g.s, next)) return;
    showAdvice(g, next);
    next += 1;
}

void cycleAdvice(Game& g) {
    GameState& s = g.s;
    if (s.hintIndex < 1 || s.hintIndex >= kNoAdviceThisMonth) return;
    playSound(g, 2);
    s.hintIndex = s.hintIndex >= kAdviceEntries ? 1 : static_cast<Byte>(s.hintIndex + 1);
    showAdvice(g, s.hintIndex);
}

}  // namespace mirandel
