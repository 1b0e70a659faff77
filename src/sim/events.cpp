// The events: their records, the offers, what each event counts in the park, how that changes the month's
// customers, and the bonus the facilities that suit an event get. The rules are tables; the code only
// reads them.
#include "sim/events.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "park/catalogue.h"
#include "state/text.h"
#include "state/translatable.h"

namespace mirandel {

namespace {

// The events' records: cost in 万 in six digits, the name, the description. The record of an event
// (lookupEvent) pads the name to kEventNameChars; names and descriptions are marked for the screens to
// translate.
struct EventEntry {
    std::string_view cost;
    std::string_view name;
    std::string_view description;
};
constexpr std::size_t kEventNameChars = 14;
constexpr std::array<EventEntry, kEventCount + 1> kEvents = {{
    {"      ", N_("イベントはなし"), ""},
    // TRANSLATORS: event names and descriptions. The name also stands on the month's figures in two
    // lines; a translated name breaks there between words.
    {"000200", N_("フラワー祭り"), N_("様々な花の展覧会")},                                          // 1
    {"000250", N_("スタンプラリー"), N_(" ５ヶ所のスタンプを全て集めると景品進呈")},                 // 2
    {"000100", N_("ゲーム大会"), N_("ゲームセンターでチャンピオンを決める大会")},                    // 3
    {"000150", N_("ウレトラマンショー"), N_("ヒーローのウレトラマンのショー")},                      // 4
    {"000150", N_("キャラクターフェスタ"), N_("キャラクター達といっしょにゲームで遊ぶ")},            // 5
    {"000250", N_("ガーデニングフェアー"), N_("美しくガーデニングされた園内の木や花を鑑賞")},        // 6
    {"000300", N_("パレード"), N_("山車によるパレードの行進")},                                      // 7
    {"000160", N_("ハローキテァーの仲間たち"), N_("ハローキテァーとその仲間たちの王国の紹介")},      // 8
    {"000200", N_("美化シンポジウム"), N_("ごみやリサイクルについてのシンポジウムを開催")},          // 9
    {"000250", N_("自然といっしょ"), N_("園内の自然の中を散策する")},                                // 10
    {"000200", N_("ムッケとガチョピンと遊ぼう"), N_("ムッケとガチョピンといっしょに園内を行進")},    // 11
    {"000250", N_("冒険家をめざして"), N_("探検形式のアトラクションのクリアーのはやさを競争")},      // 12
    {"000350", N_("ピコリナコンサート"), N_("アイドルのピコリナのコンサート")},                      // 13
    {"000400", N_("キャッツツ"), N_("有名な猫が主題のミュージカルショー")},                          // 14
    {"000450", N_("ガルムズのコンサート"), N_("有名バンドのガルムズのコンサート")},                  // 15
    {"000500", N_("スターウェーズ 特別試写会"), N_("超人気映画の先行試写会")},                       // 16
    {"000550", N_("ズビダバ・クルリン ショー"), N_("世界トップシンガーのコンサート")},               // 17
    {"000600", N_("ボクシングのタイトルマッチ"), N_("ヘビー級世界チャンピオンを決める試合を実施")},  // 18
    {"000300", N_("キャッスルフェアー"), N_("世界の城の紹介や調度品の展示等を行う")},                // 19
    {"000400", N_("コースターフェアー"), N_("全てのコースターを乗ると抽選で豪華景品が当る")},        // 20
    {"000400", N_("スペシャルパレード"), N_("デラックスな山車によるパレードの大行進")},              // 21
    {"000350", N_("モンスターバトル大会"), N_("モンスターがでるアトラクションでイベントを開催")},    // 22
    {"000350", N_("観覧車でお見合い大会"), N_("観覧車に住む千光君とお見合いをする（ＴＶ企画）")},    // 23
    {"000300", N_("世界の料理の鉄人バトル"), N_("世界ーの料理人を決める大会を開催")},                // 24
    {"000450", N_("ＴＶチャンピョン"), N_("遊園地マニアのＴＶチャンピオンを決める（ＴＶ企画）")},    // 25
    {"000200", N_("パターゴルフ世界大会"), N_("パターゴルフ世界ーを決める大会を開催")},              // 26
    {"000230", N_("ウォーターフェスティバル"), N_("水を主題にしたアトラクションでイベントを開催")},  // 27
}};

// A set of event numbers, one bit each.
using EventSet = std::uint32_t;
constexpr EventSet events(std::initializer_list<int> numbers) {
    EventSet set = 0;
    for (int e : numbers) set |= EventSet{1} << e;
    return set;
}
constexpr EventSet eventRange(int first, int last) {
    EventSet set = 0;
    for (int e = first; e <= last; ++e) set |= EventSet{1} << e;
    return set;
}
constexpr bool holds(EventSet set, int e) {
    return e >= 0 && e < 32 && (set >> e & 1) != 0;
}
// The lowest event of a set: the one a factor that grows with the event number starts from.
constexpr int firstOf(EventSet set) {
    int e = 0;
    while (e < 31 && !holds(set, e)) ++e;
    return e;
}

// What an event's raw score counts.
enum class Tally { Anchors, Attractions, Characters, Sweepers, Nature, CastleScore, ParkArea };

struct Weighted {
    int kind;  // 0 ends the list
    int weight;
};

// Raw score = round((count + add) x (factor + perEvent x (e - first event of the rule))) div divisor,
// where count is the tally, or for Anchors the weighted number of facility anchors of the kinds listed.
struct ScoreRule {
    EventSet events;
    Tally tally;
    std::array<Weighted, 9> kinds;
    int add;
    double factor;
    double perEvent;
    int divisor;
};

constexpr ScoreRule kScoreRules[] = {
    {events({1}), Tally::Anchors, {{{kinds::kFlowers, 1}}}, 0, 1, 0, 1},  // flowers
    {events({2}), Tally::Attractions, {}, 0, 1, 0, 6},                    // stamp rally
    {events({3}), Tally::Anchors, {{{17, 2}}}, 0, 1, 0, 1},               // game corners
    {events({4, 8, 11}), Tally::Anchors, {{{kinds::kShowSpace, 1}, {kinds::kGrandTheatre, 1}}}, 0, 1.7, 0, 1},
    {events({5}), Tally::Characters, {}, 0, 1, 0, 1},
    {events({6}), Tally::Anchors, {{{kinds::kFlowers, 1}, {kinds::kTree, 1}}}, 1, 1, 0, 2},  // gardening
    {events({7, 21}), Tally::Anchors, {{{kinds::kRoad, 1}}}, 0, 1, 0, 5},                    // parades
    {events({9}), Tally::Sweepers, {}, 0, 1, 0, 1},
    {events({10}), Tally::Nature, {}, 0, 1, 0, 2},
    {events({12}), Tally::Anchors, {{{16, 1}, {18, 1}, {21, 1}, {42, 1}}}, 0, 1, 0, 1},  // adventures
    {eventRange(13, 18),
     Tally::Anchors,
     {{{kinds::kShowSpace, 1}, {kinds::kGrandTheatre, 2}}},
     0,
     1.6,
     0.07,
     1},  // concerts
    {events({19}), Tally::CastleScore, {}, 0, 2, 0, 1},
    {events({20}),
     Tally::Anchors,
     {{{44, 1}, {45, 1}, {46, 1}, {47, 1}, {48, 1}, {49, 1}, {50, 1}, {51, 1}, {54, 1}}},
     0,
     1,
     0,
     1},                                                                                 // coasters
    {events({22}), Tally::Anchors, {{{15, 1}, {37, 1}, {42, 1}, {51, 1}}}, 0, 1, 0, 1},  // monsters
    {events({23}), Tally::Anchors, {{{34, 1}, {53, 2}}}, 0, 1.5, 0, 1},                  // Ferris wheels
    {events({24}),
     Tally::Anchors,
     {{{kinds::kRestaurant, 1}, {kinds::kWesternRestaurant, 1}, {kinds::kJapaneseRestaurant, 1}}},
     0,
     1.3,
     0,
     1},
    {events({25}), Tally::ParkArea, {}, 0, 1, 0, 18},
    {events({26}), Tally::Anchors, {{{23, 1}}}, 0, 2.5, 0, 1},  // mini-golf
    {events({27}),
     Tally::Anchors,
     {{{kinds::kPond, 1},
       {kinds::kFishingPond, 1},
       {kinds::kSwanBoats, 1},
       {46, 1},
       {kinds::kJungleCruise, 1},
       {50, 1},
       {55, 1}}},
     0,
     1,
     0,
     2},  // water
};

// A facility of one of the kinds gets its customers multiplied by factor + perEvent x (e - first event).
struct BonusRule {
    std::array<int, 6> kinds;  // 0 ends the list
    EventSet events;
    double factor;
    double perEvent;
};

constexpr BonusRule kBonusRules[] = {
    {{16, 18, 21, 42}, events({12}), 1.25, 0},
    {{42}, events({22}), 1.3, 0},
    {{kinds::kFishingPond, kinds::kSwanBoats, 46, kinds::kJungleCruise, 50, 55}, events({27}), 1.4, 0},
    {{50}, events({20}), 1.35, 0},
    {{15, 37, 51}, events({22}), 1.35, 0},
    {{51}, events({20}), 1.35, 0},
    {{17}, events({3}), 1.2, 0},
    {{kinds::kShowSpace}, events({4, 8, 11, 18}), 1.2, 0},
    {{kinds::kShowSpace}, eventRange(13, 17), 1.4, 0.1},
    {{kinds::kGrandTheatre}, events({4, 8, 11, 18}), 1.4, 0},
    {{kinds::kGrandTheatre}, eventRange(13, 17), 1.6, 0.11},
    {{kinds::kCastleTour, kinds::kPaoCastle}, events({19}), 1.33, 0},
    {{44, 45, 47, 49, 54}, events({20}), 1.35, 0},
    {{34, 53}, events({23}), 1.36, 0},
    {{kinds::kRestaurant, kinds::kWesternRestaurant, kinds::kJapaneseRestaurant}, events({24}), 1.3, 0},
    {{23}, events({26}), 1.3, 0},
};

constexpr int kOfferedAtRandom = 22;  // later offers are drawn from events 1..22
constexpr int kCalendarOffers = 25;   // months whose offers follow the calendar
constexpr int kBestScore = 10;
constexpr Byte kNoEventHeld = 250;

int thisMonthsEvent(const GameState& s) {
    return s.parkFlags[2] % kRepeatMark;
}

int tally(const GameState& s, const ScoreRule& rule) {
    switch (rule.tally) {
        case Tally::Attractions:
            return s.attractionCount;
        case Tally::Characters:
            return s.staffCount[3];
        case Tally::Sweepers:
            return s.staffCount[0];
        case Tally::Nature:
            return s.natureCount;
        case Tally::CastleScore:
            return s.castleScore;
        case Tally::ParkArea:
            return s.parkArea;
        case Tally::Anchors:
            break;
    }
    int n = 0;
    for (const auto& column : s.tileMap)
        for (Byte c : column)
            for (const Weighted& w : rule.kinds)
                if (w.kind != 0 && c == w.kind) n += w.weight;
    return n;
}

// What the park has for event e (1..29); nothing is counted for a number no event has.
std::int64_t rawScore(const GameState& s, int e) {
    for (const ScoreRule& rule : kScoreRules) {
        if (!holds(rule.events, e)) continue;
        const double factor = rule.factor + (e - firstOf(rule.events)) * rule.perEvent;
        return divInt(toLong((tally(s, rule) + rule.add) * factor), rule.divisor);
    }
    return 0;
}

}  // namespace

void offerEventPlans(GameState& s, RandomSource& random) {
    const int m = s.monthsElapsed;
    if (m <= kCalendarOffers) {
        s.parkFlags[3] = static_cast<Byte>(m);
        s.parkFlags[4] = static_cast<Byte>(m + 1);
        return;
    }
    s.parkFlags[3] = static_cast<Byte>(random.below(kOfferedAtRandom) + 1);
    do {
        s.parkFlags[4] = static_cast<Byte>(random.below(kOfferedAtRandom) + 1);
    } while (s.parkFlags[4] == s.parkFlags[3]);
}

void applyEventEffect(GameState& s) {
    const int e = thisMonthsEvent(s);
    if (e == 0) {
        s.surveyScore[0] = kNoEventHeld;
        return;
    }
    std::int64_t score = std::min<std::int64_t>(rawScore(s, e), kBestScore);
    // Holding the same event again draws fewer customers.
    if (score > 2 && s.parkFlags[2] >= kRepeatMark) score -= s.parkFlags[2] / kRepeatMark;
    s.surveyScore[0] = toByte(static_cast<double>(score));
    const double sc = static_cast<double>(score);
    // A poor event (score below 3) costs customers: 22 % with nothing to count.
    if (score < 3)
        s.visitors = toLong(s.visitors * (1 + 0.012 * sc - (2.2 - sc) * 0.1));
    else
        s.visitors = toLong(s.visitors * (1 + 0.012 * sc));
    if (score > 2) s.visitors = toLong(s.visitors * (1 + (e / 5) * 0.013));
    if (e > 12 && e < 19 && score > 2) s.visitors = toLong(s.visitors * (1.02 + (e - 12) * 0.013));
}

void applyConcertAllowance(GameState& s) {
    const int e = thisMonthsEvent(s);
    if (e < 13 || e > 18) return;
    // Reference prices of the concert; below them a stage counts as its base price plus what it asks
    // above that base.
    const int showSpaceReference = 20 * e - 209;
    const int theatreReference = 30 * e - 289;
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            const int c = s.tileMap[x][y];
            const int p = s.tileFee[x][y];
            if (c == kinds::kShowSpace && p > 23)
                s.attractionFeeSum -= p < showSpaceReference ? p - 24 : showSpaceReference - 24;
            else if (c == kinds::kGrandTheatre && p > 47)
                s.attractionFeeSum -= p < theatreReference ? p - 48 : theatreReference - 48;
        }
    if (s.attractionFeeSum < 0) s.attractionFeeSum = 0;
}

Long applyEventBonus(const GameState& s, int kind, Long t) {
    const int e = thisMonthsEvent(s);
    if (e == 0 || kind == 0) return t;
    for (const BonusRule& rule : kBonusRules) {
        if (!holds(rule.events, e) ||
            std::find(rule.kinds.begin(), rule.kinds.end(), kind) == rule.kinds.end())
            continue;
        t = toLong(t * (rule.factor + (e - firstOf(rule.events)) * rule.perEvent));
    }
    return t;
}

void lookupEvent(int n, std::string& text) {
    if (n < 0 || n > kEventCount) return;
    const EventEntry& e = kEvents[static_cast<std::size_t>(n)];
    text = e.cost;
    text += e.name;
    if (e.description.empty()) return;
    for (std::size_t c = charCount(e.name); c < kEventNameChars; ++c) text += ' ';
    text += e.description;
}

EventTexts eventTexts(std::string_view record) {
    EventTexts t;
    t.name = midChars(record, 7, kEventNameChars);
    t.name.erase(t.name.find_last_not_of(' ') + 1);
    t.description = midChars(record, 7 + kEventNameChars, charCount(record));
    return t;
}

Long eventCost(std::string_view record) {
    // The leading number of the field, as the game reads it: blanks skipped, then digits; none gives 0.
    const std::string field = midChars(record, 1, 6);
    std::size_t i = field.find_first_not_of(' ');
    Long n = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        n = addLong(mulLong(n, 10), field[i] - '0');
    return n;
}

}  // namespace mirandel
