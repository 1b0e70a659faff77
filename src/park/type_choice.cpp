// Restaurant and shop types. The second type becomes available after 18 months (shops 24), the third after
// 30 (shops 36); until then the placed kind stays the first type.
#include "park/type_choice.h"

#include <array>

#include "park/catalogue.h"
#include "state/ui_mode.h"

namespace mirandel {

namespace {

struct TypeMonths {
    int secondAfter;  // months traded before placing one opens the choice
    int thirdAfter;   // months traded before the third type is offered
};

constexpr TypeMonths kRestaurantMonths = {18, 30};
constexpr TypeMonths kShopMonths = {24, 36};
// Codes of the three types relative to the first: 6, 10, 12 for restaurants and 7, 11, 13 for shops.
constexpr std::array<int, 3> kTypeOffset = {0, 4, 6};

// Anything but a restaurant's first type is counted as a shop, as the dialog's texts are.
const TypeMonths& monthsFor(int kind) {
    return kind == kinds::kRestaurant ? kRestaurantMonths : kShopMonths;
}

}  // namespace

bool typeChoiceOpens(int kind, int monthsElapsed) {
    return (kind == kinds::kRestaurant || kind == kinds::kShop) &&
           monthsElapsed > monthsFor(kind).secondAfter;
}

int typeRowsOffered(const GameState& s, int kind) {
    return s.monthsElapsed > monthsFor(kind).thirdAfter ? 3 : 2;
}

bool typeRowOffered(const GameState& s, Cell anchor, int row) {
    return row >= 0 && row < typeRowsOffered(s, s.tileMap[anchor.x][anchor.y]);
}

int confirmType(GameState& s, Cell anchor, int row) {
    Byte& code = s.tileMap[anchor.x][anchor.y];
    code = static_cast<Byte>(code + kTypeOffset[static_cast<std::size_t>(row)]);
    s.uiMode = mode::kOtherTab;
    return code;
}

}  // namespace mirandel
