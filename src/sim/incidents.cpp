// The incidents of the month, one table: which draws bring which incident, its message and what it does.
// Destruction hits random cells; the facilities' own effects (restaurants and shops closed or booming)
// are read by the facility pass.
#include "sim/incidents.h"

#include <string_view>

#include "park/catalogue.h"
#include "state/text.h"
#include "state/translatable.h"

namespace mirandel {

namespace {

struct IncidentRule {
    int firstDraw, lastDraw;  // the draws 0..719 that bring it
    Byte number;
    std::string_view message;  // after the park's first five characters for the souvenir boom
    int destroys;              // cells hit
    double fundsFactor;        // 1 leaves the funds
    std::int64_t fundsChange;  // yen
    double visitorsFactor;     // 1 leaves the customers
    bool halvesVisitors;       // truncating, unlike the factors
    bool refreshesMedia;
};

constexpr IncidentRule kIncidents[] = {
    {1, 1, 1, N_("恐怖の大王が現れた！"), 0, 0.35, 0, 1, false, false},
    {2, 3, 2, N_("Ｍ８．０の地震発生！"), 5, 1, 0, 1, false, false},
    {5, 6, 3, N_("隣の火山が噴火した。"), 0, 0.75, 0, 1, false, false},
    {8, 10, 4, N_("火事が発生した。"), 3, 1, 0, 1, false, false},
    {11, 13, 5, N_("台風が直撃した。"), 0, 1, 0, 1, true, false},
    {14, 16, 6, N_("宇宙人が来襲した。"), 0, 0.83, 0, 1, false, false},
    {17, 19, 7, N_("時限爆弾が爆発した。"), 2, 1, 0, 1, false, false},
    {20, 22, 8, N_("モンスターが現れた。"), 0, 0.88, 0, 1, false, false},
    {23, 25, 9, N_("集団泥棒にあった。"), 0, 1, 0, 0.75, false, false},
    {26, 28, 10, N_("施設の手抜工事が発覚。"), 0, 0.89, 0, 1, false, false},
    {29, 31, 11, N_("誘拐事件が発生。"), 0, 0.92, 0, 1, false, false},
    {32, 34, 12, N_("発砲事件が発生した。"), 0, 1, 0, 0.74, false, false},
    {35, 37, 13, N_("偽札事件が発生した。"), 0, 1, 0, 0.8, false, false},
    {38, 40, 14, N_("しばらく、停電した。"), 0, 1, 0, 0.85, false, false},
    {41, 43, 15, N_("食中毒が発生した。"), 0, 1, -15'000'000, 1, false, false},
    {44, 46, 16, N_("みやげやで有害商品がでた。"), 0, 1, -12'000'000, 1, false, false},
    {50, 50, 20, N_("世界３大遊園地に認定された！"), 0, 1.5, 0, 1, false, false},
    {51, 52, 21, N_("埋蔵金を発掘した。"), 0, 1.3, 0, 1, false, false},
    {54, 55, 22, N_("ダイヤモンドを発掘した。"), 0, 1.2, 0, 1, false, false},
    {57, 59, 23, N_("観光名所に認定された。"), 0, 1, 0, 1.75, false, false},
    {60, 62, 24, N_("株が上昇した。"), 0, 1.1, 0, 1, false, false},
    {63, 65, 25, N_("広告大賞をとった。"), 0, 1, 5'000'000, 1, false, true},
    {66, 68, 26, N_("キャラクター大賞をとった。"), 0, 1, 9'000'000, 1.5, false, false},
    {69, 71, 27, N_("レストランが三つ星に。"), 0, 1, 5'000'000, 1, false, false},
    {72, 74, 28, kSouvenirBoomText, 0, 1, 5'000'000, 1, false, false},
    {75, 77, 29, N_("ポポロン が来店。"), 0, 1, 0, 1.5, false, false},
    {78, 80, 30, N_("ミミラ が来店。"), 0, 1, 0, 1.3, false, false},
    {81, 83, 31, N_("ＴＶで紹介された。"), 0, 1, 10'000'000, 1, false, false},
};

constexpr std::string_view kMeteor = N_("巨大隕石が落下した。( THE END）");
constexpr int kDraws = 720;
constexpr std::size_t kParkNameShown = 5;

const IncidentRule* ruleOf(int number) {
    for (const IncidentRule& r : kIncidents)
        if (r.number == number) return &r;
    return nullptr;
}

// No incident in the first thirteen months, nor in a month that closes a year.
bool mayHaveIncident(int monthsBefore) {
    return monthsBefore > 12 && (monthsBefore + 1) % 12 != 0;
}

// Anchors of 2-wide facilities (the castle tour and 21..23, 31..33, 43..59) take the cell to their right
// with them; 2x2 ones (the castle tour and 52..59) the two below as well.
bool coversRight(int c) {
    return c == kinds::kCastleTour || (c >= 21 && c <= 23) || (c >= 31 && c <= 33) || (c >= 43 && c <= 59);
}
bool coversBelow(int c) {
    return c == kinds::kCastleTour || (c >= 52 && c <= 59);
}

void clearCell(GameState& s, int x, int y) {
    // A damaged park can hold a wide anchor at the map's edge; its missing cells are simply not there.
    if (onMap(x, y)) s.tileMap[x][y] = 0;
}

// The hits land anywhere but on the covered cells of larger facilities, which are picked again; a
// facility goes with its anchor.
void destroyCells(GameState& s, RandomSource& random, int hits) {
    bool anyHittable = false;
    for (const auto& column : s.tileMap)
        for (Byte c : column) anyHittable = anyHittable || c <= 60;
    // Only a damaged park can be covered cells throughout; the picks would never end.
    if (!anyHittable) return;
    for (int hit = 0; hit < hits;) {
        const int x = random.below(kMapSize);
        const int y = random.below(kMapSize);
        const int c = s.tileMap[x][y];
        if (c > 60) continue;
        if (coversRight(c)) clearCell(s, x + 1, y);
        if (coversBelow(c)) {
            clearCell(s, x, y + 1);
            clearCell(s, x + 1, y + 1);
        }
        s.tileMap[x][y] = 0;
        ++hit;
    }
}

}  // namespace

void rollIncident(GameState& s, RandomSource& random, MonthView& view) {
    if (!mayHaveIncident(s.monthsElapsed)) return;
    const int r = random.below(kDraws);
    for (const IncidentRule& rule : kIncidents)
        if (r >= rule.firstDraw && r <= rule.lastDraw) s.incident = rule.number;
    const IncidentRule* rule = ruleOf(s.incident);
    if (rule == nullptr || rule->destroys == 0) return;
    destroyCells(s, random, rule->destroys);
    s.tileMap[kEntranceX][kEntranceY] = kinds::kRoad;
    view.showDestruction();
}

void applyIncidentEffects(GameState& s) {
    const IncidentRule* rule = ruleOf(s.incident);
    if (rule == nullptr) return;
    if (rule->fundsFactor != 1) s.funds = Currency::fromDouble(s.funds.toDouble() * rule->fundsFactor);
    s.funds += Currency::fromYen(rule->fundsChange);
    if (rule->visitorsFactor != 1) s.visitors = toLong(s.visitors * rule->visitorsFactor);
    if (rule->halvesVisitors) s.visitors = static_cast<Long>(divInt(s.visitors, 2));
    if (rule->refreshesMedia) s.adFreshness.fill(100);
}

std::string incidentMessage(const GameState& s) {
    if (s.incident == incident::kCatastrophe) return std::string(kMeteor);
    const IncidentRule* rule = ruleOf(s.incident);
    if (rule == nullptr) return "";
    std::string message;
    if (s.incident == incident::kSouvenirBoom) message = midChars(s.slotLabels[3], 1, kParkNameShown);
    message += rule->message;
    return message;
}

void settleIncident(GameState& s, MonthView& view) {
    using namespace incident;
    // Food poisoning and the three-star rating need a priced restaurant, the shop incidents a priced shop;
    // without one the incident passes unannounced (its money effect stays).
    if (s.restaurantCount == 0 && (s.incident == kFoodPoisoning || s.incident == kThreeStars))
        s.incident = kNone;
    if (s.shopCount == 0 && (s.incident == kHarmfulGoods || s.incident == kSouvenirBoom)) s.incident = kNone;
    if (s.incident == kNone) return;
    if (s.incident == kCatastrophe) {
        s.funds = Currency();
        view.showCatastrophe();
        newGame(s);
        view.showTitleMenu();
    }
    view.showIncident(incidentMessage(s));
}

}  // namespace mirandel
