// The shipped files are found from a program that runs in its build tree, without any copying.
#include "state/shipped_data.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mirandel {
namespace {

TEST(ShippedData, FoundInTheSourceTreeFromABuild) {
    const std::string effect = findShippedFile("media/S1.WAV");
    ASSERT_FALSE(effect.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(effect));
    EXPECT_EQ(std::filesystem::path(effect).parent_path().parent_path(), shippedDataDir());
}

TEST(ShippedData, AFileThatIsNotShippedIsNotFound) {
    EXPECT_EQ(findShippedFile("media/S9.WAV"), "");
    EXPECT_EQ(findShippedFile("media"), "");  // a folder is not a file
}

}  // namespace
}  // namespace mirandel
