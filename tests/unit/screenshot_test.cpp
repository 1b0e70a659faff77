// F12's screenshots: the picture written as it is, into a folder made for them, and never over another.
#include "frontends/common/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "ui/png.h"

namespace mirandel {
namespace {

namespace fs = std::filesystem;

Image readPicture(const fs::path& p) {
    const std::string bytes = testing::readBytes(p);
    return decodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(Screenshot, EachShotGetsANameOfItsOwn) {
    const testing::TempDir tmp;
    const fs::path folder = tmp / "screenshots";
    Image picture(7, 5, 0x123456);
    picture.at(6, 4) = 0xFFEEDD;
    const std::time_t when = 1'700'000'000;
    std::set<fs::path> names;
    std::vector<std::string> inOrder;
    // Three in the same second, then one a second later.
    for (std::time_t t : {when, when, when, when + 1}) {
        const ScreenshotResult shot = saveScreenshot(picture, folder, t);
        ASSERT_TRUE(shot) << shot.error;
        EXPECT_EQ(shot.path.parent_path(), folder);
        EXPECT_EQ(shot.path.extension(), ".png");
        EXPECT_TRUE(shot.path.filename().string().starts_with("mirandel-"));
        EXPECT_TRUE(names.insert(shot.path).second) << shot.path << " was written twice";
        inOrder.push_back(shot.path.filename().string());
        const Image back = readPicture(shot.path);
        EXPECT_EQ(back.w, 7);
        EXPECT_EQ(back.h, 5);
        EXPECT_EQ(back.px, picture.px);
    }
    EXPECT_EQ(testing::folderNames(folder).size(), 4u);
    // Three of one second: the plain name, then -2 and -3; the next second has its plain name again.
    ASSERT_EQ(inOrder.size(), 4u);
    const std::string base = inOrder[0].substr(0, inOrder[0].size() - 4);
    EXPECT_EQ(inOrder[1], base + "-2.png");
    EXPECT_EQ(inOrder[2], base + "-3.png");
    EXPECT_EQ(inOrder[3].find('-', 9), inOrder[0].find('-', 9));
    EXPECT_NE(inOrder[3], inOrder[0]);
    EXPECT_EQ(inOrder[3].size(), inOrder[0].size());
}

TEST(Screenshot, AFolderThatCannotBeMadeIsReportedAndNothingIsLeft) {
    const testing::TempDir tmp;
    testing::writeBytes(tmp / "screenshots", "a file in the folder's place");
    const ScreenshotResult shot = saveScreenshot(Image(2, 2), tmp / "screenshots", 0);
    EXPECT_FALSE(shot);
    EXPECT_NE(shot.error, "");
    EXPECT_EQ(testing::folderNames(tmp.path()), std::vector<std::string>{"screenshots"});
    // An empty picture cannot be written: the name claimed for it is given back.
    const ScreenshotResult empty = saveScreenshot(Image(), tmp / "shots", 0);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(testing::folderNames(tmp / "shots").empty());
}

}  // namespace
}  // namespace mirandel
