// The sales pass and the month history.
#include "park/catalogue.h"
#include "sim/accounts.h"
#include "sim/facility_tables.h"
#include "state/shared_fields.h"

namespace mirandel {

// Zeroes the three sales ledgers, then scales every facility's customers by the idle share and
// books their takings by kind.
MonthSales countSales(GameState& s) {
    s.salesByKind.fill(Currency());
    // Idle facilities beyond a fifth take the same share from every facility's customers.
    const double kept = 1 - static_cast<double>(idleCount(s)) / s.attractionCount;
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            const int c = s.tileMap[x][y];
            const int ledger = isAttraction(c) ? 0 : isRestaurant(c) ? 1 : isShop(c) ? 2 : -1;
            if (ledger < 0) continue;
            Long& t = s.tileVisitors[x][y];
            // The scaled count replaces the tile's own, so later passes see it; with kept 0.8,
            // 1,000 customers become 800.
            t = toLong(t * kept);
            // Fees count in 10 yen: 800 customers at fee 30 book 240,000 yen; mulLong raises
            // OverflowError past int32.
            s.salesByKind[static_cast<std::size_t>(ledger)] +=
                Currency::fromYen(mulLong(mulLong(t, s.tileFee[x][y]), 10));
        }

    // Toilets, sweepers and guards, which upkeepPenalties reads back next month.
    s.lastUpkeep = {s.toiletCount, s.staffCount[0], s.staffCount[2]};
    s.parkFlags[5] = s.parkFlags[2];

    MonthSales sales;
    sales.admission = Currency::fromYen(mulLong(mulLong(s.visitors, s.admissionFee), 10));
    sales.total = s.salesByKind[0] + s.salesByKind[1] + s.salesByKind[2] + sales.admission;
    // Last month moves to before-last; customers are stored as whole yen.
    s.monthHistory[0] = {s.monthHistory[0][1], Currency::fromYen(s.visitors)};
    s.monthHistory[1] = {s.monthHistory[1][1], sales.total};
    return sales;
}

}  // namespace mirandel
