// Development: the counters of the business months and the stage the check on the way back to
// construction reaches, from a new game and from the counters a damaged file may hold.
#include "sim/development.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirandel {
namespace {

struct Months {
    int count;
    Long budget;
};

struct Case {
    std::string what;
    Long invested = 0;  // the counters before the months
    int months = 0;
    int stage = 0;
    std::vector<Months> trading;
    // After the months and one check:
    Long investedAfter;
    int monthsAfter;
    int stageAfter;
    bool announced;
};

TEST(Development, CountersAndCheck) {
    const std::vector<Case> cases = {
        // 300 invested is stage 6 money, but three months cap it below stage 2.
        {"3 months at 100", 0, 0, 0, {{3, 100}}, 300, 3, 0, false},
        {"4 months at 100: the time cap", 0, 0, 0, {{4, 100}}, 400, 4, 2, true},
        // 40 x 20 = 800 reaches the cap after 20 months, which cap the stage at 8; the 25th month gives 9.
        {"20 months at 40", 0, 0, 0, {{20, 40}}, 800, 20, 8, true},
        {"25 months at 40", 0, 0, 0, {{25, 40}}, 800, 25, 9, true},
        {"a month at budget 0 adds nothing", 120, 5, 3, {{1, 0}}, 120, 5, 3, false},
        {"35 invested is not enough", 0, 0, 0, {{7, 5}}, 35, 7, 0, false},
        {"36 over 4 months is stage 2", 0, 0, 0, {{3, 10}, {1, 6}}, 36, 4, 2, true},
        {"several stages at once, one announcement", 790, 30, 0, {{1, 10}}, 800, 31, 9, true},
        {"the stage never goes down", 36, 4, 7, {}, 36, 4, 7, false},
        {"the months stop at 200", 800, 200, 9, {{1, 100}}, 800, 200, 9, false},
        // What only a damaged file holds: the next month brings the counters back under their caps, and a
        // stage above 9 is left alone.
        {"invested above 800", 5'000, 3, 0, {{1, 0}}, 800, 3, 0, false},
        {"months above 200", 0, 255, 0, {{1, 50}}, 50, 200, 2, true},
        {"stage above 9", 800, 25, 200, {}, 800, 25, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s;
        s.devInvested = c.invested;
        s.devMonths = static_cast<Byte>(c.months);
        s.devStage = static_cast<Byte>(c.stage);
        for (const Months& m : c.trading) {
            s.devBudget = m.budget;
            for (int i = 0; i < m.count; ++i) countDevelopment(s);
        }
        EXPECT_EQ(checkDevelopment(s), c.announced);
        EXPECT_EQ(s.devInvested, c.investedAfter);
        EXPECT_EQ(s.devMonths, c.monthsAfter);
        EXPECT_EQ(s.devStage, c.stageAfter);
    }
}

}  // namespace
}  // namespace mirandel
