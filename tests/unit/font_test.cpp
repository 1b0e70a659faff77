// The game's font: which face each character comes from, that every text in the game's source has its glyphs
// in the bitmap faces, how the small and the large sizes are rendered, and what a missing face says.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../test_paths.h"
#include "frontends/common/freetype_font.h"
#include "frontends/common/unpacked_faces.h"
#include "shared_font.h"
#include "state/text.h"
#include "temp_dir.h"
#include "ui/game.h"

namespace mirandel {
namespace {

constexpr int kSmall = Font::kSmallPixels;

class FontTest : public ::testing::Test {
  protected:
    static Font& font() { return sharedFont(); }
};

// The string and character literals of a C++ source, comments skipped, escapes left as written.
std::vector<std::string> literalsOf(const std::string& src) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < src.size(); ++i) {
        if (src.compare(i, 2, "//") == 0) {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
        } else if (src.compare(i, 2, "/*") == 0) {
            i = src.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else if (src[i] == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(src[i - 1]))) {
            continue;  // a digit separator
        } else if (src[i] == '"' || src[i] == '\'') {
            const char quote = src[i];
            std::string text;
            for (++i; i < src.size() && src[i] != quote; ++i) {
                if (src[i] == '\\' && i + 1 < src.size()) text += src[i++];
                text += src[i];
            }
            out.push_back(text);
        }
    }
    return out;
}

TEST_F(FontTest, EveryTextOfTheGameHasItsGlyphsInTheBitmapFaces) {
    std::vector<std::string> seen;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(testpaths::sourceDir()) / "src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string src{std::istreambuf_iterator<char>(in), {}};
        for (const std::string& literal : literalsOf(src)) {
            seen.push_back(literal);
            for (char32_t c : decodeUtf8(literal))
                for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold})
                    EXPECT_FALSE(font().glyph(c, kSmall, weight).borrowed)
                        << "U+" << std::hex << std::uint32_t(c) << " of \"" << literal << "\" in "
                        << entry.path().filename().string();
        }
    }
    // The scan must have reached the menus, the catalogue, the name keyboard and the money display, or it
    // proves nothing.
    for (const char* part :
         {"ストーリーを初めから", "ジャングルグルグル", "ヤユヨワン", "兆", "ｾｰﾌﾞ/ﾛｰﾄﾞ/ﾗﾝｸ"})
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const std::string& s) {
            return s.find(part) != std::string::npos;
        })) << part;
}

struct FaceCase {
    const char* what;
    char32_t c;
    int advance;  // 0: not checked
    bool borrowed;
};

TEST_F(FontTest, EachCharacterComesFromItsFace) {
    const FaceCase cases[] = {
        {"ASCII letter, half width", U'A', 6, false},
        {"half-width blank", U' ', 6, false},
        {"half-width katakana", U'ｾ', 6, false},
        {"half-width voiced mark", U'ﾞ', 6, false},
        {"kanji, full width", U'営', 12, false},
        {"full-width blank", U'　', 0, false},
        // The name keyboard's minus and the wave dash of the game's files have no EUC-JP code of their own.
        {"full-width hyphen-minus", U'－', 0, false},
        {"full-width tilde", U'～', 0, false},
        {"Hangul, in no JIS table", U'한', 0, true},
        {"circled digit, a CP932 extension", U'①', 0, true},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
            const Glyph& g = font().glyph(c.c, kSmall, weight);
            EXPECT_EQ(g.borrowed, c.borrowed);
            if (c.advance) {
                EXPECT_EQ(g.advance, c.advance);
            }
            // A borrowed glyph is still drawn, sharp.
            if (c.c != U' ' && c.c != U'　') {
                EXPECT_GT(g.w * g.h, 0);
            }
        }
    }
}

TEST_F(FontTest, BoldIsItsOwnHeavierFaceOfTheSameWidth) {
    for (char32_t c : std::u32string(U"増微減バパビピ設置Ab1ｾ")) {
        const Glyph& regular = font().glyph(c, kSmall, FontWeight::Regular);
        const Glyph& bold = font().glyph(c, kSmall, FontWeight::Bold);
        auto ink = [](const Glyph& g) { return std::count(g.coverage.begin(), g.coverage.end(), 255); };
        EXPECT_EQ(bold.advance, regular.advance) << std::uint32_t(c);
        EXPECT_GT(ink(bold), ink(regular)) << std::uint32_t(c);
    }
}

TEST_F(FontTest, BackslashAndTildeAreNotJisRomansYenAndOverline) {
    // A backslash runs from the top left to the bottom right; a yen sign has arms at both top corners.
    const Glyph& backslash = font().glyph(U'\\', kSmall, FontWeight::Regular);
    ASSERT_GT(backslash.w, 2);
    EXPECT_EQ(backslash.coverage.front(), 255);
    EXPECT_EQ(backslash.coverage.back(), 255);
    EXPECT_EQ(backslash.coverage[std::size_t(backslash.w) - 1], 0);
    // A tilde waves over more than one row; an overline is a single row.
    EXPECT_GT(font().glyph(U'~', kSmall, FontWeight::Regular).h, 1);
}

TEST_F(FontTest, SmallTextIsSharpAndLargerSizesAreSmooth) {
    auto grey = [](const Glyph& g) {
        return std::count_if(g.coverage.begin(), g.coverage.end(), [](int a) { return a != 0 && a != 255; });
    };
    for (char32_t c : std::u32string(U"営ア1")) {
        EXPECT_EQ(grey(font().glyph(c, kSmall, FontWeight::Bold)), 0) << std::uint32_t(c);
        EXPECT_GT(grey(font().glyph(c, 16, FontWeight::Regular)), 0) << std::uint32_t(c);
        EXPECT_GT(grey(font().glyph(c, 80, FontWeight::Bold)), 0) << std::uint32_t(c);
    }
}

TEST(FontFiles, AMissingOrDamagedBitmapFaceStopsTheStartWithThePackageToInstall) {
    std::string dir = (std::filesystem::temp_directory_path() / "mirandel-fonts-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    struct Case {
        const char* what;
        const char* content;  // of the regular full-width face; nullptr: no such file
    };
    for (Case c : {Case{"missing", nullptr}, {"not a font", "damaged"}}) {
        SCOPED_TRACE(c.what);
        if (c.content) std::ofstream(std::filesystem::path(dir) / "shnmk12p.pcf.gz") << c.content;
        try {
            openJapaneseFont(dir);
            ADD_FAILURE() << "the font opened";
        } catch (const FatalError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("shnmk12p.pcf.gz"), std::string::npos) << message;
            EXPECT_NE(message.find("xfonts-shinonome"), std::string::npos) << message;
        }
    }
    std::filesystem::remove_all(dir);
}

// Only the title's faces are unpacked at the start. A later face whose file looked right at the start but
// cannot be unpacked does not stop the game: its characters come from the outline face.
TEST(FontFiles, AFaceThatFailsWhenFirstUsedIsDrawnFromTheOutlineFace) {
    std::string dir = (std::filesystem::temp_directory_path() / "mirandel-fonts-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    for (const char* f : {"shnmk12pb.pcf.gz", "shnm6x12a.pcf.gz", "shnm6x12ab.pcf.gz", "shnm6x12r.pcf.gz",
                          "shnm6x12rb.pcf.gz"})
        std::filesystem::copy_file(std::filesystem::path(kBitmapFontDir) / f, std::filesystem::path(dir) / f);
    // A gzip header, no valid data, and an unpacked size of 100 bytes at the end.
    std::ofstream(std::filesystem::path(dir) / "shnmk12p.pcf.gz", std::ios::binary) << std::string(
        "\x1f\x8b\x08\x00"
        "damaged!"
        "\x64\x00\x00\x00",
        16);
    std::unique_ptr<Font> font = openJapaneseFont(dir);
    EXPECT_FALSE(font->glyph(U'営', kSmall, FontWeight::Bold).borrowed);
    const Glyph& regular = font->glyph(U'営', kSmall, FontWeight::Regular);
    EXPECT_TRUE(regular.borrowed);
    EXPECT_GT(regular.w, 0);
    EXPECT_FALSE(font->glyph(U'ｱ', kSmall, FontWeight::Regular).borrowed);
    std::filesystem::remove_all(dir);
}

// The compressed faces are unpacked once and kept in the cache folder, and a later start maps the copy. A
// copy counts only while it matches its face: one that is stale, cut short or damaged is made again, and a
// folder that cannot be written only means that nothing is kept. The glyphs are the same every way.
TEST(FontFiles, UnpackedFacesAreKeptAndUsedWhileTheyMatchTheirFace) {
    namespace fs = std::filesystem;
    testing::TempDir fonts, cache;
    for (const char* f : {"shnmk12p.pcf.gz", "shnmk12pb.pcf.gz", "shnm6x12a.pcf.gz", "shnm6x12ab.pcf.gz",
                          "shnm6x12r.pcf.gz", "shnm6x12rb.pcf.gz"})
        fs::copy_file(fs::path(kBitmapFontDir) / f, fonts / f);
    const fs::path bold = fonts / "shnmk12pb.pcf.gz";
    const UnpackedFaces copies(cache.path());
    const fs::path copy = copies.copyOf(bold);
    auto hasMatchingCopy = [&] { return !copies.find(bold, packedFaceStamp(bold).value()).empty(); };
    auto drawsAsUnpacked = [&](Font& font) {
        Font& plain = sharedFont();
        for (char32_t c : std::u32string(U"営業パｱA"))
            for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
                const Glyph &g = font.glyph(c, kSmall, weight), &want = plain.glyph(c, kSmall, weight);
                EXPECT_EQ(g.coverage, want.coverage) << std::uint32_t(c);
                EXPECT_EQ(std::tie(g.left, g.top, g.advance, g.w, g.h, g.borrowed),
                          std::tie(want.left, want.top, want.advance, want.w, want.h, want.borrowed));
            }
    };

    EXPECT_FALSE(hasMatchingCopy());
    drawsAsUnpacked(*openJapaneseFont(fonts.path(), cache.path()));
    ASSERT_TRUE(hasMatchingCopy());

    // The copy is what is drawn from: the face's own bytes damaged inside, with its size, time and trailer
    // unchanged, cannot be unpacked any more.
    {
        const fs::file_time_type time = fs::last_write_time(bold);
        std::string packed = testing::readBytes(bold);
        std::fill(packed.begin() + 100, packed.end() - 100, '\0');
        testing::writeBytes(bold, packed);
        fs::last_write_time(bold, time);
        EXPECT_THROW(openJapaneseFont(fonts.path()), FatalError);
        drawsAsUnpacked(*openJapaneseFont(fonts.path(), cache.path()));
        fs::copy_file(fs::path(kBitmapFontDir) / "shnmk12pb.pcf.gz", bold,
                      fs::copy_options::overwrite_existing);
        fs::last_write_time(bold, time);
    }

    struct Case {
        const char* what;
        void (*spoil)(const fs::path& face, const fs::path& copy);
    };
    const Case cases[] = {
        {"the face changed since",
         [](const fs::path& face, const fs::path&) {
             fs::last_write_time(face, fs::last_write_time(face) + std::chrono::seconds(1));
         }},
        {"the copy cut short", [](const fs::path&, const fs::path& c) { fs::resize_file(c, 4096); }},
        {"the copy's font damaged",
         [](const fs::path&, const fs::path& c) {
             std::string bytes = testing::readBytes(c);
             std::fill(bytes.begin() + 40, bytes.begin() + 1000, '\xFF');
             testing::writeBytes(c, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil(bold, copy);
        drawsAsUnpacked(*openJapaneseFont(fonts.path(), cache.path()));
        EXPECT_TRUE(hasMatchingCopy());
        EXPECT_EQ(testing::readBytes(copy).substr(40, 4), "\1fcp");
    }

    // A cache folder that is a file.
    testing::writeBytes(cache / "file", "not a folder");
    drawsAsUnpacked(*openJapaneseFont(fonts.path(), cache / "file"));
}

}  // namespace
}  // namespace mirandel
