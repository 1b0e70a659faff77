// The customer survey: the remark each rating chooses at the edges of every band, the screen with the
// month's remarks at their lines, headings only before the first month, and ratings no month gives.
#include <string>
#include <vector>

#include "report_session.h"
#include "screens/survey_screen.h"

namespace mirandel::testing {
namespace {

using T = SurveyTopic;

// One expectation for surveyRemark: a topic and a rating paired with the exact remark it must
// return, compared as a string_view so that a rating with no remark is checked like any other.
struct RemarkCase {
    SurveyTopic topic;
    // Kept as int, so rows can feed ratings up to 255, past the end of every table, and check that
    // those fall to the empty remark.
    int rating;
    std::string_view remark;  // empty: no remark
};

// Both edges of every band, and the ratings past each table.
const std::vector<RemarkCase> kRemarkCases = {
    {T::kAdmissionFee, 0, "ピッタリの入園料です。"},
    {T::kAdmissionFee, 4, "ピッタリの入園料です。"},
    {T::kAdmissionFee, 5, "こんなもんでしょう。"},
    {T::kAdmissionFee, 9, "こんなもんでしょう。"},
    {T::kAdmissionFee, 10, "ちょっと、安いかな？"},
    {T::kAdmissionFee, 15, "ちょっと、安いかな？"},
    {T::kAdmissionFee, 16, "安い気がします。"},
    {T::kAdmissionFee, 21, "安い気がします。"},
    {T::kAdmissionFee, 22, "安いです。"},
    {T::kAdmissionFee, 28, "安いです。"},
    {T::kAdmissionFee, 29, "かなり安い！"},
    {T::kAdmissionFee, 39, "かなり安い！"},
    {T::kAdmissionFee, 40, "すごく安い！！"},
    {T::kAdmissionFee, 99, "すごく安い！！"},
    {T::kAdmissionFee, 100, "ピッタリの入園料です。"},
    {T::kAdmissionFee, 104, "ピッタリの入園料です。"},
    {T::kAdmissionFee, 105, "こんなもんでしょう。"},
    {T::kAdmissionFee, 109, "こんなもんでしょう。"},
    {T::kAdmissionFee, 110, "ちょっと、高いかな？"},
    {T::kAdmissionFee, 115, "ちょっと、高いかな？"},
    {T::kAdmissionFee, 116, "高い気がします。"},
    {T::kAdmissionFee, 121, "高い気がします。"},
    {T::kAdmissionFee, 122, "高いです。"},
    {T::kAdmissionFee, 128, "高いです。"},
    {T::kAdmissionFee, 129, "高いすぎる！"},
    {T::kAdmissionFee, 139, "高いすぎる！"},
    {T::kAdmissionFee, 140, "二度と来ない！"},
    {T::kAdmissionFee, 199, "二度と来ない！"},
    {T::kAdmissionFee, 200, ""},
    {T::kAdmissionFee, 255, ""},

    {T::kPrices, 0, "ピッタリの料金です。"},
    {T::kPrices, 4, "ピッタリの料金です。"},
    {T::kPrices, 5, "妥当な料金でしょう。"},
    {T::kPrices, 9, "妥当な料金でしょう。"},
    {T::kPrices, 10, "ちょっと、安いかな？"},
    {T::kPrices, 16, "安い気がします。"},
    {T::kPrices, 22, "安いです。"},
    {T::kPrices, 28, "安いです。"},
    {T::kPrices, 29, "非常に安い！"},
    {T::kPrices, 39, "非常に安い！"},
    {T::kPrices, 40, "超、安すぎる！"},
    {T::kPrices, 99, "超、安すぎる！"},
    {T::kPrices, 100, "ピッタリの料金です。"},
    {T::kPrices, 105, "妥当な料金でしょう。"},
    {T::kPrices, 110, "ちょっと、高いかな？"},
    {T::kPrices, 116, "高い気がします。"},
    {T::kPrices, 122, "高いです。"},
    {T::kPrices, 129, "高いすぎる！"},
    {T::kPrices, 139, "高いすぎる！"},
    {T::kPrices, 140, "ぶったくりだーー"},
    {T::kPrices, 199, "ぶったくりだーー"},
    {T::kPrices, 200, ""},

    {T::kAttractionCount, 0, "数が少なすぎるぞ！"},
    {T::kAttractionCount, 14, "数が少なすぎるぞ！"},
    {T::kAttractionCount, 15, "もっと増やして！"},
    {T::kAttractionCount, 25, "もっと増やして！"},
    {T::kAttractionCount, 26, "まだまだ数が少ない。"},
    {T::kAttractionCount, 40, "まだまだ数が少ない。"},
    {T::kAttractionCount, 41, "まあまあの数があるね。"},
    {T::kAttractionCount, 59, "まあまあの数があるね。"},
    {T::kAttractionCount, 60, "たくさんの数があるね。"},
    {T::kAttractionCount, 80, "たくさんの数があるね。"},
    {T::kAttractionCount, 81, "すごい数の施設だ！"},
    {T::kAttractionCount, 105, "すごい数の施設だ！"},
    {T::kAttractionCount, 106, "日本ーのすごい数だ！"},
    {T::kAttractionCount, 144, "日本ーのすごい数だ！"},
    {T::kAttractionCount, 145, "ギネス記録の数だ！"},
    {T::kAttractionCount, 255, "ギネス記録の数だ！"},

    {T::kVariety, 0, "違う施設ばかりで満足！"},
    {T::kVariety, 1, "違う施設ばかりで良し。"},
    {T::kVariety, 2, "種類があっていいね。"},
    {T::kVariety, 3, "同じ施設があるが良し！"},
    {T::kVariety, 4, "同じ施設が少しある？"},
    {T::kVariety, 5, "種類を増やしたら？"},
    {T::kVariety, 6, "同じ施設が目立つ。"},
    {T::kVariety, 7, "同じのばっかり！"},
    {T::kVariety, 8, "種類もこの調子でね。"},
    {T::kVariety, 9, "いろいろな施設を希望。"},
    {T::kVariety, 10, "動かないのが目立つ！"},
    {T::kVariety, 11, "動かないのが多すぎ！"},
    {T::kVariety, 12, "本当に、ここ遊園地？"},
    {T::kVariety, 20, "本当に、ここ遊園地？"},
    {T::kVariety, 21, ""},
    {T::kVariety, 255, ""},

    {T::kEvent, 0, "全然よくなかった。"},
    {T::kEvent, 1, "良くないね。"},
    {T::kEvent, 2, "良くないね。"},
    {T::kEvent, 3, "今一つだと思う。"},
    {T::kEvent, 4, "まあまあですね。"},
    {T::kEvent, 6, "まあまあですね。"},
    {T::kEvent, 7, "成功だと思う。"},
    {T::kEvent, 8, "成功だと思う。"},
    {T::kEvent, 9, "すごく良かった！"},
    {T::kEvent, 10, "すごい！大成功！"},
    {T::kEvent, 11, ""},
    {T::kEvent, 249, ""},
    {T::kEvent, 250, "イベントやって下さい。"},
    {T::kEvent, 251, ""},
    {T::kEvent, 255, ""},

    {T::kToilets, 0, "満足です。"},
    {T::kToilets, 1, "数が少ない気がする。"},
    {T::kToilets, 2, "増やして下さい。"},
    {T::kToilets, 3, "少ないぞ！"},
    {T::kToilets, 4, "もっと増やせ！"},
    {T::kToilets, 5, "ひどい！少なすぎる！"},
    {T::kToilets, 6, "たれながしするぞー！"},
    {T::kToilets, 255, "たれながしするぞー！"},
    {T::kCleanliness, 0, "きれいな園ですね。"},
    {T::kCleanliness, 1, "まあまあ、きれい？"},
    {T::kCleanliness, 2, "ごみが少し目立つ。"},
    {T::kCleanliness, 3, "汚れが気になるなー。"},
    {T::kCleanliness, 4, "園内が汚いぞ！"},
    {T::kCleanliness, 5, "ごみだらけ！最低！"},
    {T::kCleanliness, 6, "臭い！もう来ないぞ！"},
    {T::kCleanliness, 9, "臭い！もう来ないぞ！"},
    {T::kSafety, 0, "安心安全な園ですね。"},
    {T::kSafety, 1, "少し、不安な感じです。"},
    {T::kSafety, 2, "スリにあったぞ。"},
    {T::kSafety, 3, "いきなり人に殴られた。"},
    {T::kSafety, 4, "ナイフでおどされた。"},
    {T::kSafety, 5, "集団強盗にあった。"},
    {T::kSafety, 6, "殺人現場を見た。"},
    {T::kSafety, 9, "殺人現場を見た。"},
    {T::kNature, 0, "自然いっぱいの園だね。"},
    {T::kNature, 1, "まあまあの景色だ。"},
    {T::kNature, 2, "冷たい印象の風景だね。"},
    {T::kNature, 3, "自然が少ない気がする。"},
    {T::kNature, 4, "人工物ばっかり！"},
    {T::kNature, 5, "心がすさむ感じだ。"},
    {T::kNature, 6, "他の園をみならえ！"},
    {T::kNature, 255, "他の園をみならえ！"},
};

// Calls surveyRemark alone, with no park or screen behind it; on a mismatch it streams the topic
// as its integer and the rating, and EXPECT_EQ goes on, so one run reports every wrong edge in the
// table.
TEST(SurveyRemarks, EachRatingChoosesItsRemarkAtTheEdgesOfEveryBand) {
    for (const RemarkCase& c : kRemarkCases) {
        EXPECT_EQ(surveyRemark(c.topic, c.rating), c.remark)
            << "topic " << static_cast<int>(c.topic) << ", rating " << c.rating;
    }
}

// Screen fixture: ReportTest's setup followed by startPark(false), so that each test starts from
// an opened park and only sets the fields it rates.
class SurveyTest : public ReportTest {
  protected:
    void SetUp() override {
        ReportTest::SetUp();
        // A fatal failure in the base setup stops here, so startPark is not run after the setup
        // has already failed.
        if (HasFatalFailure()) return;
        startPark(false);
    }
};

TEST_F(SurveyTest, ShowsTheMonthsRemarksOnTheirLines) {
    GameState& s = state();
    // One elapsed month puts the screen past the first month, so remarks are drawn beside the
    // headings (compare OnlyTheHeadingsBeforeTheFirstMonth).
    s.monthsElapsed = 1;
    // The first month of a small park: one attraction, too dear, no event held.
    s.surveyScore = {250, 9, 1, 1, 1, 0, 199, 25};
    // The attraction count is rated from this field, not from surveyScore: 1 falls in the 0..14
    // band of kAttractionCount.
    s.attractionCount = 1;
    openSurvey();
    // uiMode 32 is the survey screen, and opening it pushes exactly one effect, id 1.
    EXPECT_EQ(s.uiMode, 32);
    EXPECT_EQ(effects(), std::vector<int>{1});
    const Surface& p = game().surf.P2;
    struct Line {
        int y;
        std::string_view remark;
    };
    // The nine lines follow surveyRemarks' topic order, read off the scores above: fee 199,
    // attractions 1, variety 9, prices 25, event 250 (its own remark, not a band), then toilets,
    // cleanliness, safety and nature at 1, 1, 1, 0. The fee, event and lower lines are 30 px
    // apart, while the attraction, variety and prices lines share one block at 14 px.
    for (const Line& l : {Line{153, "二度と来ない！"},
                          {183, "数が少なすぎるぞ！"},
                          {197, "いろいろな施設を希望。"},
                          {211, "安いです。"},
                          {243, "イベントやって下さい。"},
                          {273, "数が少ない気がする。"},
                          {303, "まあまあ、きれい？"},
                          {333, "少し、不安な感じです。"},
                          {363, "自然いっぱいの園だね。"}})
        EXPECT_TRUE(showsText(p, 11, l.y, l.remark, kWhite));
    const std::vector<std::string_view> headings = {
        "<入園料>    ", "<ｱﾄﾗｸｼｮﾝ>", "<イベント>   ", "<トイレ>    ", "<ｸﾘﾝﾘﾈｽ> ", "<治安>     ", "<自然>"};
    // Each heading sits 14 px above the first remark line of its block (139 above 153, 169 above
    // 183, 229 above 243), so the attraction heading alone covers three remark lines.
    const std::vector<int> headingY = {139, 169, 229, 259, 289, 319, 349};
    for (std::size_t i = 0; i < headings.size(); ++i)
        EXPECT_TRUE(showsText(p, 10, headingY[i], headings[i], kYellow));
    // Counts yellow pixels in the band between the variety and prices lines and requires none, so
    // no heading is drawn inside the attraction block.
    EXPECT_EQ(pixelsOf(p, kYellow, 5, 199, 142, 212), 0) << "the third heading is blank";
    EXPECT_TRUE(showsText(p, 28, 122, "お客様アンケート", kBlack));
    // No presses of its own: a press on its lines changes nothing; back leaves.
    panel(70, 250);
    // A press on the panel over the remark lines leaves the mode as it was and pushes no effect.
    EXPECT_EQ(s.uiMode, 32);
    EXPECT_EQ(effects(), std::vector<int>{});
    back();
    // Back leaves the survey for uiMode 4.
    EXPECT_EQ(s.uiMode, 4);
}

// monthsElapsed is left as the fixture set it, and every rating is 3, which chooses a remark in
// every table. The white count over the whole remark area (y 116..385) must still be zero while
// the last heading is drawn, so the remarks are held back by the month count and not by the
// ratings.
TEST_F(SurveyTest, OnlyTheHeadingsBeforeTheFirstMonth) {
    state().surveyScore = {3, 3, 3, 3, 3, 3, 3, 3};
    openSurvey();
    const Surface& p = game().surf.P2;
    EXPECT_EQ(pixelsOf(p, kWhite, 5, 116, 142, 385), 0);
    EXPECT_TRUE(showsText(p, 10, 349, "<自然>", kYellow));
}

// A damaged park's ratings beyond every scale leave their lines blank; the others still speak.
TEST_F(SurveyTest, RatingsNoMonthGivesLeaveTheirLinesBlank) {
    GameState& s = state();
    s.monthsElapsed = 1;
    // Event 200 lies between its last band (10) and its special value 250, variety 255 is past 20,
    // and fee 230 and prices 255 are past 199, so these four choose no remark. Toilets,
    // cleanliness, safety and nature at 0 choose their first remarks.
    s.surveyScore = {200, 255, 0, 0, 0, 0, 230, 255};
    // 255 is past the top edge of 145, so the attraction count still lands in its last band.
    s.attractionCount = 255;
    // Checks the chosen remarks straight from the state before the screen draws them, in the same
    // topic order as the lines.
    const std::array<std::string_view, kSurveyTopics> remarks = surveyRemarks(s);
    EXPECT_EQ(remarks, (std::array<std::string_view, kSurveyTopics>{
                           "", "ギネス記録の数だ！", "", "", "", "満足です。", "きれいな園ですね。",
                           "安心安全な園ですね。", "自然いっぱいの園だね。"}));
    openSurvey();
    const Surface& p = game().surf.P2;
    // The fee line at 153 is blank.
    EXPECT_EQ(pixelsOf(p, kWhite, 5, 153, 142, 166), 0);
    // The variety and prices lines, 197 and 211, are blank.
    EXPECT_EQ(pixelsOf(p, kWhite, 5, 197, 142, 224), 0);
    // The event line at 243 is blank.
    EXPECT_EQ(pixelsOf(p, kWhite, 5, 243, 142, 256), 0);
    // The attraction line inside the same block is still drawn, so blank lines do not hide their
    // neighbours.
    EXPECT_TRUE(showsText(p, 11, 183, "ギネス記録の数だ！", kWhite));
}

}  // namespace
}  // namespace mirandel::testing
