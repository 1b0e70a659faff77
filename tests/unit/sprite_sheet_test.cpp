// The embedded sprite sheet and the PNG reader and writer it depends on.
#include "ui/sprite_sheet.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/png.h"

namespace mirandel {
namespace {

// Pixels are compared as 0xRRGGBB values with no alpha byte, as the grey test's grey * 0x010101
// expectation also shows.
constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

// A missing or unreadable file gives an empty vector, because the failed stream makes both
// iterators equal at once.
std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The process id prefix keeps parallel test processes from sharing a file; pid 4242 and
// "roundtrip.png" give "4242_roundtrip.png" in the temp directory.
std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_" + name)).string();
}

TEST(SpriteSheet, EmbeddedSheetDecodesAtItsFixedSize) {
    const Image& img = spriteSheet();
    EXPECT_EQ(img.w, 180);
    EXPECT_EQ(img.h, 480);
    // Equal addresses show that spriteSheet returns a reference to one stored Image, not a fresh
    // decode on each call.
    EXPECT_EQ(&img, &spriteSheet());  // decoded once
    EXPECT_EQ(windowIcon().w, 32);
    EXPECT_EQ(windowIcon().h, 32);
}

// OR with the white-on-black part, then AND with the coloured-on-white part, must leave exactly the shape.
struct MaskedShape {
    const char* name;
    // Top-left corners of the AND copy and the OR copy within the sheet, then the width and height
    // both copies share.
    int andX, andY, orX, orY, w, h;
};
// Lets gtest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const MaskedShape& m, std::ostream* os) {
    *os << m.name;
}

class SpriteSheetMask : public testing::TestWithParam<MaskedShape> {};

TEST_P(SpriteSheetMask, OrPartIsTheExactSilhouetteOfTheAndPart) {
    const MaskedShape& m = GetParam();
    const Image& img = spriteSheet();
    int shapePixels = 0;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            std::uint32_t a = img.at(m.andX + x, m.andY + y), o = img.at(m.orX + x, m.orY + y);
            SCOPED_TRACE(testing::Message() << "offset (" << x << ", " << y << ")");
            // The mask arithmetic below holds only for pure white or pure black OR pixels, so any
            // other value stops this case at once.
            ASSERT_TRUE(o == kWhite || o == kBlack) << std::hex << o;
            // Outside the shape, white AND must pair with black OR; inside it, any non-white AND
            // must pair with white OR.
            EXPECT_EQ(a == kWhite, o == kBlack) << std::hex << "and " << a << " or " << o;
            shapePixels += a != kWhite;
            // Over any background the two copies leave the AND pixel where the shape is.
            for (std::uint32_t bg : {0x008000u, 0x123456u, kWhite, kBlack}) {
                // Inside the shape, bg 0x123456 with o white and a 0x008000 gives (0xFFFFFF) &
                // 0x008000 = 0x008000. Outside it, o black and a white give bg itself.
                std::uint32_t shown = (bg | o) & a;
                EXPECT_EQ(shown, a == kWhite ? bg : a);
            }
        }
    // An all-white AND region would pass every pixel check, so more than a sixth of the box must
    // be shape; for 7 x 15 that is over 17 pixels.
    EXPECT_GT(shapePixels, m.w * m.h / 6) << "the shape is missing";
}

// The lambda turns each name into the test's suffix, so names must be unique and valid identifier
// text.
INSTANTIATE_TEST_SUITE_P(Shapes, SpriteSheetMask,
                         testing::Values(MaskedShape{"figure1", 33, 0, 33, 15, 7, 15},
                                         MaskedShape{"figure2", 42, 0, 42, 15, 7, 15},
                                         MaskedShape{"figure3", 51, 0, 51, 15, 7, 15},
                                         MaskedShape{"spanner", sheet::kSpannerAndX, sheet::kSpannerY,
                                                     sheet::kSpannerOrX, sheet::kSpannerY, 30, 30}),
                         [](const testing::TestParamInfo<MaskedShape>& p) { return p.param.name; });

TEST(SpriteSheet, FacePartsShareTheFaceSkin) {
    // The pasted eyes and mouths would show a seam if their background differed from the face.
    const Image& img = spriteSheet();
    std::uint32_t skin = img.at(128, 459);
    EXPECT_EQ(img.at(141, 477), skin);
    for (int v = 0; v < 4; ++v) {
        // Four variants lie in a two by two grid, 15 pixels apart: v 0 at (150, 450), 1 at (165,
        // 450), 2 at (150, 465), 3 at (165, 465).
        int x = 150 + 15 * (v % 2), y = 450 + 15 * (v / 2);
        EXPECT_EQ(img.at(x, y + 6), skin) << "variant " << v;
        EXPECT_EQ(img.at(x + 13, y + 14), skin) << "variant " << v;
    }
}

TEST(Png, RoundTripKeepsEveryPixel) {
    // A single column and a single row test the row and stride handling at its edges.
    for (auto [w, h] : {std::pair{7, 5}, std::pair{1, 3}, std::pair{13, 1}}) {
        Image img(w, h);
        for (std::size_t i = 0; i < img.px.size(); ++i)
            img.px[i] = std::uint32_t(i * 0x0A1B2C + 0x123457) & 0xFFFFFF;
        std::string path = tempPath("roundtrip.png");
        ASSERT_TRUE(writePng(img, path));
        std::vector<std::uint8_t> bytes = readFile(path);
        // The file is removed before the checks, so a failed expectation leaves nothing in the
        // temp directory.
        std::filesystem::remove(path);
        Image back = decodePng(bytes.data(), bytes.size());
        EXPECT_EQ(back.w, w);
        EXPECT_EQ(back.h, h);
        EXPECT_EQ(back.px, img.px) << w << " x " << h;
    }
}

TEST(Png, WriteIntoMissingDirectoryFails) {
    // writePng reports an unwritable path by returning false, not by throwing.
    EXPECT_FALSE(writePng(Image(2, 2), "/nonexistent-dir/x/y.png"));
}

TEST(Png, GreyPictureBecomesGreyPixels) {
    // A sheet resaved by a paint program may come back as grey or palette PNG; it must still read right.
    const std::uint8_t grey[6] = {0, 40, 128, 200, 255, 7};
    // The simplified libpng API needs a zeroed png_image with its version set before writing.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 3;
    image.height = 2;
    image.format = PNG_FORMAT_GRAY;
    std::vector<std::uint8_t> buf(1024);
    // Holds the buffer's capacity on the way in, and the bytes written on the way out, which
    // decodePng then reads.
    png_alloc_size_t size = buf.size();
    // A row stride of 0 lets libpng derive it from the width and format. Grey needs no colormap,
    // hence the null.
    ASSERT_TRUE(png_image_write_to_memory(&image, buf.data(), &size, 0, grey, 0, nullptr));
    Image img = decodePng(buf.data(), size);
    ASSERT_EQ(img.px.size(), 6u);
    // The grey level is copied into all three channels; 40 becomes 0x282828.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(img.px[std::size_t(i)], grey[i] * 0x010101u) << i;
}

TEST(Png, BrokenDataThrows) {
    std::string path = tempPath("broken.png");
    ASSERT_TRUE(writePng(Image(16, 16, 0x336699), path));
    std::vector<std::uint8_t> good = readFile(path);
    std::filesystem::remove(path);
    std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g', 0, 1, 2, 3};
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
    // Only the 8-byte PNG signature, with no chunks after it.
    std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 8);
    for (const auto* bytes : {&garbage, &truncated, &headerOnly}) {
        EXPECT_THROW(decodePng(bytes->data(), bytes->size()), std::runtime_error);
    }
    // A null pointer with size zero must also throw, not crash.
    EXPECT_THROW(decodePng(nullptr, 0), std::runtime_error);
}

}  // namespace
}  // namespace mirandel
