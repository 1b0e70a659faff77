// The sample parks of the collection, made from readable descriptions: a park is laid out from its map and
// legend, traded for some months by the game's own month step with a fixed seed (which also fills the
// month history and the ranking tables), returned to construction, and written as a slot file.
//
// A description (UTF-8, `;` starts a comment):
//   name      スタート          up to 8 characters of the name keyboard
//   mode      4                 1..3 story stage, 4 free build
//   funds     3000000           yen when trading starts (month 0)
//   trade     14                months traded, 1..240
//   fee       50                admission fee, units of 10 yen
//   staff     2 1 1 0           sweepers, mechanics, guards, characters (0..100)
//   development 12 360 30       the development budget per month and the units of 50,000 yen and months
//                               invested so far; the stage follows from them as the game's check gives it
//   ads       0 0 0 1           advertising ordered every month: television, newspaper, magazine, posters
//   seed      7                 the month step's random seed
//   endFunds  120000            optional: the funds the park is left with after trading
//   legend                      then one line per symbol: <symbol> <kind 1..57> [price <0..250>]
//   map                         then 16 rows of 16 cells: a symbol, '.' for empty ground, '+' for a cell
//                               covered by the wide facility anchored to its left, above or above-left
// A price not given is the placement default: 10 x the level. The gate (8, 15) must be road, and every
// attraction, restaurant, shop and toilet must reach the gate by road. Trading runs with development off;
// the development line sets the counters afterwards. Facilities an incident destroyed on the way are put
// back. With PARKGEN_TRACE set in the environment the figures of every month go to stderr.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "park/catalogue.h"
#include "save/collection_file.h"
#include "save/slot_file.h"

namespace mirandel::parkgen {

class DesignError : public std::runtime_error {
  public:
    explicit DesignError(const std::string& what) : std::runtime_error(what) {}
};

struct LegendEntry {
    int kind = 0;
    int price = -1;  // -1: the placement default
};

struct ParkDesign {
    std::string source;  // file name, for messages
    std::string name;
    int mode = 4;
    Currency funds = Currency::fromYen(10'000'000);
    int trade = 12;
    int fee = 50;
    std::array<int, 4> staff{};
    int devBudget = 0;
    int devInvested = 0;
    int devMonths = 0;
    std::array<int, 4> ads{};
    std::uint64_t seed = 0;
    std::optional<Currency> endFunds;
    std::map<char, LegendEntry> legend;
    std::array<std::string, kMapSize> rows;  // rows[y][x]
};

// Throws DesignError naming the file and line.
ParkDesign parseDesign(std::string_view text, const std::string& source);

// The map and prices the description draws, before any trading.
struct Layout {
    Grid<Byte> tileMap{};
    Grid<Byte> tileFee{};
    std::vector<Cell> anchors;
};
// Throws DesignError when the map and legend do not make whole facilities.
Layout layOut(const ParkDesign& design);

// The park as it stands after trading, back in construction; throws DesignError when the design breaks a
// rule of the game or the park does not survive its months (bankruptcy, the catastrophe).
SavedPark buildPark(const ParkDesign& design);

struct Collection {
    CollectionIndex index;
    std::vector<std::string> parkFiles;  // the bytes of Z1.DAT, Z2.DAT, ...
};

// Every *.park file of the folder, in the order of their file names.
Collection buildCollection(const std::filesystem::path& designFolder);
// Writes Z0.DAT and the parks into the folder (which must exist).
void writeCollection(const Collection& c, const std::filesystem::path& dataFolder);

}  // namespace mirandel::parkgen
