// The survey's toilet, cleanliness and safety ratings: 0 when there is enough, 1 for a small quiet park,
// otherwise the shortage quotient.
#include "sim/customers.h"

namespace mirandel {

namespace {

// Customers (or area) per staff member, rounded, 9 at most.
Byte cappedRating(double q) {
    return q > 9 ? 9 : toByte(q);
}

}  // namespace

void serviceRatings(GameState& s) {
    const Long v = s.visitors;
    const double vD = static_cast<double>(v);
    const int toilets = s.toiletCount, sweepers = s.staffCount[0], guards = s.staffCount[2];

    // One toilet per 2,800 customers. The rating has no cap: a huge park without toilets overflows it.
    if (v > 2799 || toilets > 0)
        s.surveyScore[2] = divInt(v, 2800) < toilets ? 0 : toByte((vD / 2800 + 1) / (toilets + 1));
    else
        s.surveyScore[2] = 1;

    // One sweeper per 500 customers and per 10 cells; the larger need decides. An area quotient above
    // 9 is rated 9, as the customers' one is.
    const std::int64_t byCustomers = divInt(v, 500), byArea = divInt(s.parkArea, 10);
    if (v > 499 || s.parkArea > 9) {
        if (byCustomers < sweepers && byArea < sweepers)
            s.surveyScore[3] = 0;
        else if (byArea >= byCustomers)
            s.surveyScore[3] = cappedRating((s.parkArea / 10.0 + 1) / (sweepers + 1));
        else
            s.surveyScore[3] = cappedRating((vD / 500 + 1) / (sweepers + 1));
    } else {
        s.surveyScore[3] = 1;
    }

    // One guard per 600 customers.
    if (v > 599)
        s.surveyScore[4] = divInt(v, 600) < guards ? 0 : cappedRating((vD / 600 + 1) / (guards + 1));
    else
        s.surveyScore[4] = 1;
}

}  // namespace mirandel
