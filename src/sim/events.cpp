// Event effects. Until the event plans arrive, no event is held and none changes anything.
#include "sim/events.h"

#include "app/text.h"

namespace mirandel {

void offerEventPlans(GameState&, RandomSource&) {}
void applyEventEffect(GameState&) {}
void applyConcertAllowance(GameState&) {}
Long applyEventBonus(const GameState&, int, Long t) {
    return t;
}
std::string lookupEvent(int) {
    return "      イベントはなし";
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
