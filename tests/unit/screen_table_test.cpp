// The screen table: a press goes to the one screen that owns the mode, so no two rows may own the same
// mode, and a row that owns none would never be asked.
#include "control/screen_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirandel {
namespace {

TEST(ScreenTable, EveryModeBelongsToAtMostOneScreenAndEveryScreenToSomeMode) {
    std::vector<int> modesOwned(screens().size(), 0);
    for (int m = 0; m < 256; ++m) {
        std::vector<std::string> owners;
        for (std::size_t i = 0; i < screens().size(); ++i)
            if (screens()[i]->owns(m)) {
                owners.emplace_back(screens()[i]->name);
                ++modesOwned[i];
            }
        EXPECT_LE(owners.size(), 1u) << "mode " << m << " is owned by " << owners.front() << " and "
                                     << owners.back();
        const Screen* owner = screenOwning(m);
        EXPECT_EQ(owner ? std::vector<std::string>{std::string(owner->name)} : std::vector<std::string>{},
                  owners)
            << "mode " << m;
    }
    for (std::size_t i = 0; i < screens().size(); ++i) EXPECT_GT(modesOwned[i], 0) << screens()[i]->name;
}

}  // namespace
}  // namespace mirandel
