// The customer survey. Each topic's remarks are a table over its rating; the admission fee and the prices
// share one scale: 0..99 too cheap by that many points, 100..199 too dear by the value less 100, read in
// the same distance bands on both sides.
#include "screens/survey_screen.h"

#include <algorithm>
#include <span>

#include "state/text.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/media.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// Remarks over a range of ratings, first..last.
struct Band {
    // Both bounds are inclusive, so a band whose first equals its last holds a single rating.
    int first;
    int last;
    std::string_view remark;
};

// Bands are tried in order and the first whose range holds the rating wins; a rating outside every
// band gives an empty view, which prints as a blank line.
std::string_view remarkIn(std::span<const Band> bands, int rating) {
    for (const Band& b : bands)
        if (rating >= b.first && rating <= b.last) return b.remark;
    return {};
}

// The distance bands of the fee and price scales; each side has its own words for the same distances.
constexpr std::array<int, 7> kDistanceFrom = {0, 5, 10, 16, 22, 29, 40};
// The largest distance either side accepts; a greater one gets no remark.
constexpr int kMostDistance = 99;
// Ratings from 100 up are read on the dear side, at a distance of the rating less 100.
constexpr int kDearSide = 100;

// Index k of each array is the remark for the distance band starting at kDistanceFrom[k].
struct PriceRemarks {
    std::array<std::string_view, 7> cheap;
    std::array<std::string_view, 7> dear;
};

constexpr PriceRemarks kFeeRemarks = {
    {N_("ピッタリの入園料です。"), N_("こんなもんでしょう。"), N_("ちょっと、安いかな？"),
     N_("安い気がします。"), N_("安いです。"), N_("かなり安い！"), N_("すごく安い！！")},
    {N_("ピッタリの入園料です。"), N_("こんなもんでしょう。"), N_("ちょっと、高いかな？"),
     N_("高い気がします。"), N_("高いです。"), N_("高いすぎる！"), N_("二度と来ない！")},
};
constexpr PriceRemarks kPriceRemarks = {
    {N_("ピッタリの料金です。"), N_("妥当な料金でしょう。"), N_("ちょっと、安いかな？"),
     N_("安い気がします。"), N_("安いです。"), N_("非常に安い！"), N_("超、安すぎる！")},
    {N_("ピッタリの料金です。"), N_("妥当な料金でしょう。"), N_("ちょっと、高いかな？"),
     N_("高い気がします。"), N_("高いです。"), N_("高いすぎる！"), N_("ぶったくりだーー")},
};

// Rating 112 is dear at distance 12, which reaches 10 but not 16, so it falls in band 2,
// "ちょっと、高いかな？". Rating 45 is cheap in band 6, and 200 is distance 100, so it gets nothing.
std::string_view priceRemark(const PriceRemarks& remarks, int rating) {
    const bool dear = rating >= kDearSide;
    const int distance = dear ? rating - kDearSide : rating;
    // A negative rating stays on the cheap side with a negative distance and is turned away here,
    // as is any rating past 199.
    if (distance < 0 || distance > kMostDistance) return {};
    std::size_t band = 0;
    while (band + 1 < kDistanceFrom.size() && distance >= kDistanceFrom[band + 1]) ++band;
    return dear ? remarks.dear[band] : remarks.cheap[band];
}

// The rating here is the park's attraction count itself. Counts above 255 match no band.
constexpr Band kAttractionCountRemarks[] = {
    {0, 14, N_("数が少なすぎるぞ！")},      {15, 25, N_("もっと増やして！")},
    {26, 40, N_("まだまだ数が少ない。")},   {41, 59, N_("まあまあの数があるね。")},
    {60, 80, N_("たくさんの数があるね。")}, {81, 105, N_("すごい数の施設だ！")},
    {106, 144, N_("日本ーのすごい数だ！")}, {145, 255, N_("ギネス記録の数だ！")},
};

// Scores 0..11 each have their own remark, 12..20 share the last, and any other value prints
// nothing.
constexpr Band kVarietyRemarks[] = {
    {0, 0, N_("違う施設ばかりで満足！")}, {1, 1, N_("違う施設ばかりで良し。")},
    {2, 2, N_("種類があっていいね。")},   {3, 3, N_("同じ施設があるが良し！")},
    {4, 4, N_("同じ施設が少しある？")},   {5, 5, N_("種類を増やしたら？")},
    {6, 6, N_("同じ施設が目立つ。")},     {7, 7, N_("同じのばっかり！")},
    {8, 8, N_("種類もこの調子でね。")},   {9, 9, N_("いろいろな施設を希望。")},
    {10, 10, N_("動かないのが目立つ！")}, {11, 11, N_("動かないのが多すぎ！")},
    {12, 20, N_("本当に、ここ遊園地？")},
};

constexpr int kNoEventHeld = 250;
constexpr Band kEventRemarks[] = {
    {0, 0, N_("全然よくなかった。")}, {1, 2, N_("良くないね。")},
    {3, 3, N_("今一つだと思う。")},   {4, 6, N_("まあまあですね。")},
    {7, 8, N_("成功だと思う。")},     {9, 9, N_("すごく良かった！")},
    {10, 10, N_("すごい！大成功！")}, {kNoEventHeld, kNoEventHeld, N_("イベントやって下さい。")},
};

// Toilets, cleanliness, safety and nature: ratings 0..5 each have their remark, 6 and above share the last.
constexpr int kWorstService = 6;
constexpr std::array<std::array<std::string_view, kWorstService + 1>, 4> kServiceRemarks = {{
    {N_("満足です。"), N_("数が少ない気がする。"), N_("増やして下さい。"), N_("少ないぞ！"),
     N_("もっと増やせ！"), N_("ひどい！少なすぎる！"), N_("たれながしするぞー！")},
    {N_("きれいな園ですね。"), N_("まあまあ、きれい？"), N_("ごみが少し目立つ。"), N_("汚れが気になるなー。"),
     N_("園内が汚いぞ！"), N_("ごみだらけ！最低！"), N_("臭い！もう来ないぞ！")},
    {N_("安心安全な園ですね。"), N_("少し、不安な感じです。"), N_("スリにあったぞ。"),
     N_("いきなり人に殴られた。"), N_("ナイフでおどされた。"), N_("集団強盗にあった。"),
     N_("殺人現場を見た。")},
    {N_("自然いっぱいの園だね。"), N_("まあまあの景色だ。"), N_("冷たい印象の風景だね。"),
     N_("自然が少ない気がする。"), N_("人工物ばっかり！"), N_("心がすさむ感じだ。"),
     N_("他の園をみならえ！")},
}};

std::string_view serviceRemark(std::size_t column, int rating) {
    // A negative rating returns before the clamp, which would otherwise turn it into an index far
    // out of range; 9 reads as 6.
    if (rating < 0) return {};
    return kServiceRemarks[column][static_cast<std::size_t>(std::min(rating, kWorstService))];
}

// Where each topic's rating is kept and how its remark is chosen, in the order of SurveyTopic.
struct Topic {
    // Reads the topic's raw rating from the state. The surveyScore entries are not taken in index
    // order.
    int (*rating)(const GameState& s);
    // Turns that rating into a remark key, empty when no band fits.
    std::string_view (*remark)(int rating);
};
// The entries must stay in SurveyTopic's order, because surveyRemark indexes this array by the
// enum's value and surveyRemarks by line.
constexpr std::array<Topic, kSurveyTopics> kTopics = {{
    {[](const GameState& s) -> int { return s.surveyScore[6]; },
     [](int r) { return priceRemark(kFeeRemarks, r); }},
    {[](const GameState& s) -> int { return s.attractionCount; },
     [](int r) { return remarkIn(kAttractionCountRemarks, r); }},
    {[](const GameState& s) -> int { return s.surveyScore[1]; },
     [](int r) { return remarkIn(kVarietyRemarks, r); }},
    {[](const GameState& s) -> int { return s.surveyScore[7]; },
     [](int r) { return priceRemark(kPriceRemarks, r); }},
    {[](const GameState& s) -> int { return s.surveyScore[0]; },
     [](int r) { return remarkIn(kEventRemarks, r); }},
    {[](const GameState& s) -> int { return s.surveyScore[2]; }, [](int r) { return serviceRemark(0, r); }},
    {[](const GameState& s) -> int { return s.surveyScore[3]; }, [](int r) { return serviceRemark(1, r); }},
    {[](const GameState& s) -> int { return s.surveyScore[4]; }, [](int r) { return serviceRemark(2, r); }},
    {[](const GameState& s) -> int { return s.surveyScore[5]; }, [](int r) { return serviceRemark(3, r); }},
}};

// The topics' headings, one every 30 pixels; the third is blank, over the attraction lines.
constexpr std::size_t kHeadingPieces = 8;
// The headings fall at y 139, 169, 199 and so on. The blank third piece would land at 199 on the
// variety remark at 197, so nothing is printed there.
constexpr std::array<std::string_view, kHeadingPieces> kHeadings = {
    N_("<入園料>"), N_("<ｱﾄﾗｸｼｮﾝ>"), "",           N_("<イベント>"),
    N_("<トイレ>"), N_("<ｸﾘﾝﾘﾈｽ>"),  N_("<治安>"), N_("<自然>")};

constexpr int kRemarkX = 11;
// Each remark sits 14 pixels below its heading. The attraction heading at 169 carries three lines,
// 183, 197 and 211.
constexpr std::array<int, kSurveyTopics> kRemarkY = {153, 183, 197, 211, 243, 273, 303, 333, 363};
// The right edge of the olive box.
constexpr int kRemarkRight = 142;

void drawSurvey(Game& g) {
    Surface& p = g.surf.P2;
    // The olive box is cleared first, so remarks from an earlier drawing do not show through.
    fillBox(p, 5, 116, 137, 269, kOliveBrown);
    fillBox(p, 14, 120, 120, 14, kLightGreen);
    printInPlaceOf(p, 28, 122, N_("お客様アンケート"));
    setTextColour(p, kYellow);
    for (std::size_t i = 0; i < kHeadingPieces; ++i)
        if (!kHeadings[i].empty()) printAt(p, 10, 139 + 30 * static_cast<int>(i), tr(kHeadings[i]));
    setTextColour(p, kWhite);
    // With no month elapsed, the screen stops after the headings and prints no remarks.
    if (g.s.monthsElapsed == 0) return;
    const std::array<std::string_view, kSurveyTopics> remarks = surveyRemarks(g.s);
    for (std::size_t i = 0; i < kSurveyTopics; ++i)
        printAt(p, kRemarkX, kRemarkY[i], tr(remarks[i]), kRemarkRight);
}

}  // namespace

// The enum's value indexes kTopics directly, and the rating is the caller's rather than the
// state's.
std::string_view surveyRemark(SurveyTopic topic, int rating) {
    return kTopics[static_cast<std::size_t>(topic)].remark(rating);
}

std::array<std::string_view, kSurveyTopics> surveyRemarks(const GameState& s) {
    std::array<std::string_view, kSurveyTopics> remarks;
    for (std::size_t i = 0; i < kSurveyTopics; ++i) {
        // Each topic reads its own rating from the state and feeds it to its own remark rule.
        remarks[i] = kTopics[i].remark(kTopics[i].rating(s));
    }
    return remarks;
}

void openSurvey(Game& g) {
    // The mode is set before drawing; kSurveyScreen is the active screen exactly while uiMode
    // equals kSurvey.
    g.s.uiMode = mode::kSurvey;
    playSound(g, 1);
    clearCommandArea(g);
    drawSurvey(g);
}

constinit const Screen kSurveyScreen = {"customer survey", &mode::equals<mode::kSurvey>, nullptr, nullptr};

}  // namespace mirandel
