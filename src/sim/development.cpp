// Development of attractions: each month of business with a budget adds to the money invested and to the
// months of development; on the way back to construction the two together decide the stage reached.
#include "sim/development.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace mirandel {

namespace {

constexpr int kMostInvested = 800;  // units of 50,000 yen: 40,000,000 yen
constexpr int kMostMonths = 200;

// The first row whose threshold the value reaches gives the stage; none reached gives stage 0.
struct StageStep {
    int atLeast;
    int stage;
};
// Money alone would reach this stage...
constexpr StageStep kMoneyStages[] = {{800, 9}, {600, 8}, {440, 7}, {320, 6},
                                      {220, 5}, {140, 4}, {80, 3},  {36, 2}};
// ...but research takes time: months with a budget cap it.
constexpr StageStep kTimeCaps[] = {{25, 9}, {20, 8}, {16, 7}, {13, 6}, {10, 5}, {8, 4}, {6, 3}, {4, 2}};

int stageOf(std::span<const StageStep> steps, std::int64_t value) {
    for (const StageStep& s : steps)
        if (value >= s.atLeast) return s.stage;
    return 0;
}

}  // namespace

void countDevelopment(GameState& s) {
    if (s.devBudget > 0) s.devMonths = static_cast<Byte>(std::min(s.devMonths + 1, kMostMonths));
    const std::int64_t invested = std::int64_t{s.devInvested} + s.devBudget;
    s.devInvested = invested > kMostInvested ? kMostInvested : toLong(static_cast<double>(invested));
}

bool checkDevelopment(GameState& s) {
    // Short of 36 invested or of 4 months both tables give 0, which no stage is below.
    const int stage = std::min(stageOf(kMoneyStages, s.devInvested), stageOf(kTimeCaps, s.devMonths));
    if (stage <= s.devStage) return false;
    s.devStage = static_cast<Byte>(stage);
    return true;
}

}  // namespace mirandel
