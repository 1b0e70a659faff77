// The game's font: which face each character comes from, that every text in the game's source has its glyphs
// in the bitmap faces, how the small and the large sizes are rendered, and what a missing face says.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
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

// The six faces the font opens, copied into a folder of the test's own.
void copyFaces(const std::filesystem::path& dir) {
    for (const char* f : {"shnmk12p.pcf.gz", "shnmk12pb.pcf.gz", "shnm6x12a.pcf.gz", "shnm6x12ab.pcf.gz",
                          "shnm6x12r.pcf.gz", "shnm6x12rb.pcf.gz"})
        std::filesystem::copy_file(std::filesystem::path(kBitmapFontDir) / f, dir / f,
                                   std::filesystem::copy_options::overwrite_existing);
}

// Zeroes a compressed face's bytes inside, keeping its size, time and gzip trailer: it can no longer be
// unpacked, and only what was made from it before can stand in for it.
void damageInside(const std::filesystem::path& face) {
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(face);
    std::string packed = testing::readBytes(face);
    std::fill(packed.begin() + 100, packed.end() - 100, '\0');
    testing::writeBytes(face, packed);
    std::filesystem::last_write_time(face, time);
}

struct TextSize {
    int pixels;
    FontWeight weight;
};

// The font draws a few characters of every face at these sizes as the shared font renders them.
void expectDrawsAsRendered(Font& font, std::initializer_list<TextSize> sizes) {
    Font& plain = sharedFont();
    for (const TextSize& size : sizes) {
        EXPECT_EQ(font.ascent(size.pixels), plain.ascent(size.pixels)) << size.pixels;
        for (char32_t c : std::u32string(U"営業パｱA")) {
            const Glyph &g = font.glyph(c, size.pixels, size.weight),
                        &want = plain.glyph(c, size.pixels, size.weight);
            EXPECT_EQ(g.coverage, want.coverage) << std::uint32_t(c) << " at " << size.pixels;
            EXPECT_EQ(std::tie(g.left, g.top, g.advance, g.w, g.h, g.borrowed),
                      std::tie(want.left, want.top, want.advance, want.w, want.h, want.borrowed));
            EXPECT_EQ(g.runs.size(), want.runs.size());
        }
    }
}

// The compressed faces are unpacked once and kept in the cache folder, and a later start maps the copy. A
// copy counts only while it matches its face: one that is stale, cut short or damaged is made again, and a
// folder that cannot be written only means that nothing is kept. The glyphs are the same every way.
TEST(FontFiles, UnpackedFacesAreKeptAndUsedWhileTheyMatchTheirFace) {
    namespace fs = std::filesystem;
    testing::TempDir fonts, cache;
    copyFaces(fonts.path());
    const fs::path bold = fonts / "shnmk12pb.pcf.gz";
    const UnpackedFaces copies(cache.path());
    const fs::path copy = copies.copyOf(bold);
    auto hasMatchingCopy = [&] { return !copies.find(bold, packedFaceStamp(bold).value()).empty(); };
    auto drawsAsUnpacked = [](Font& font) {
        expectDrawsAsRendered(font, {{kSmall, FontWeight::Regular}, {kSmall, FontWeight::Bold}});
    };
    // Without the glyphs the last font kept, so that every font opens its faces.
    auto openFont = [&](const fs::path& cacheDir) {
        fs::remove(cache / "glyphs");
        return openJapaneseFont(fonts.path(), cacheDir);
    };

    EXPECT_FALSE(hasMatchingCopy());
    drawsAsUnpacked(*openFont(cache.path()));
    ASSERT_TRUE(hasMatchingCopy());

    // The copy is what is drawn from: the face's own bytes damaged inside, with its size, time and trailer
    // unchanged, cannot be unpacked any more.
    {
        const fs::file_time_type time = fs::last_write_time(bold);
        damageInside(bold);
        EXPECT_THROW(openJapaneseFont(fonts.path()), FatalError);
        drawsAsUnpacked(*openFont(cache.path()));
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
        drawsAsUnpacked(*openFont(cache.path()));
        EXPECT_TRUE(hasMatchingCopy());
        EXPECT_EQ(testing::readBytes(copy).substr(40, 4), "\1fcp");
    }

    // A cache folder that is a file.
    testing::writeBytes(cache / "file", "not a folder");
    drawsAsUnpacked(*openFont(cache / "file"));
}

// The glyphs a font drew are kept when it is closed, and a later font made from the same files takes them
// from there without opening a face. A store made from other files, or cut short, is not used; one whose
// glyphs are damaged has them drawn again.
TEST(FontFiles, GlyphsDrawnAreKeptForTheNextFontMadeFromTheSameFiles) {
    namespace fs = std::filesystem;
    testing::TempDir fonts, cache;
    copyFaces(fonts.path());
    const fs::path store = cache / "glyphs";
    auto drawsAsRendered = [](Font& font) {
        expectDrawsAsRendered(font, {{kSmall, FontWeight::Regular},
                                     {kSmall, FontWeight::Bold},
                                     {2 * kSmall, FontWeight::Bold},
                                     {3 * kSmall, FontWeight::Regular},
                                     {16, FontWeight::Regular},
                                     {80, FontWeight::Regular}});
    };
    drawsAsRendered(*openJapaneseFont(fonts.path(), cache.path()));
    ASSERT_TRUE(fs::exists(store));
    const std::string kept = testing::readBytes(store);

    // The full-width faces damaged inside, their sizes and times unchanged, and their unpacked copies gone:
    // a font without the store cannot open, one with it draws all the same.
    for (const char* f : {"shnmk12p.pcf.gz", "shnmk12pb.pcf.gz"}) damageInside(fonts / f);
    for (const fs::directory_entry& e : fs::directory_iterator(cache.path()))
        if (e.path() != store) fs::remove(e.path());
    EXPECT_THROW(openJapaneseFont(fonts.path()), FatalError);
    drawsAsRendered(*openJapaneseFont(fonts.path(), cache.path()));

    struct Unused {
        const char* what;
        void (*spoil)(const fs::path& fonts, const fs::path& store);
    };
    const Unused unused[] = {
        {"a face changed since",
         [](const fs::path& dir, const fs::path&) {
             fs::last_write_time(dir / "shnm6x12a.pcf.gz",
                                 fs::last_write_time(dir / "shnm6x12a.pcf.gz") + std::chrono::seconds(1));
         }},
        {"cut short", [](const fs::path&, const fs::path& s) { fs::resize_file(s, 40); }},
        {"made from other files",
         [](const fs::path&, const fs::path& s) {
             std::string bytes = testing::readBytes(s);
             bytes[20] ^= 1;  // inside the identity
             testing::writeBytes(s, bytes);
         }},
    };
    for (const Unused& c : unused) {
        SCOPED_TRACE(c.what);
        testing::writeBytes(store, kept);
        c.spoil(fonts.path(), store);
        EXPECT_THROW(openJapaneseFont(fonts.path(), cache.path()), FatalError);
    }

    // Sound faces again, and a store whose index or glyphs are damaged: what it cannot give is drawn anew.
    copyFaces(fonts.path());
    drawsAsRendered(*openJapaneseFont(fonts.path(), cache.path()));  // a store of the faces as they are now
    const std::string fresh = testing::readBytes(store);
    auto u32 = [&](std::size_t at) {
        std::uint32_t v;
        std::memcpy(&v, fresh.data() + at, 4);
        return std::size_t(v);
    };
    // The layout: magic, identity, ascents, the glyph count, the index (key, offset), the glyphs.
    const std::size_t ascents = 12 + u32(8), countAt = ascents + 4 + 8 * u32(ascents), index = countAt + 4;
    const std::size_t count = u32(countAt);
    ASSERT_GT(count, 0u);
    ASSERT_LT(index + 16 * count, fresh.size());
    auto each = [&](std::string& bytes, std::size_t field, std::uint32_t value) {
        for (std::size_t i = 0; i < count; ++i) {
            std::uint64_t at = 0;
            std::memcpy(&at, fresh.data() + index + 16 * i + 8, 8);
            std::memcpy(bytes.data() + (field < 8 ? index + 16 * i + 8 + field : at + field - 8), &value, 4);
        }
    };
    struct Damage {
        const char* what;
        std::size_t field;  // 0..7: in each index entry's offset; from 8: in each glyph, after 8
        std::uint32_t value;
    };
    const Damage damages[] = {
        {"offsets past the end", 4, 0x7F7F7F7F}, {"keys that are not the index's", 8, 0x55555555},
        {"widths out of bounds", 8 + 20, 5000},  {"heights past the glyph's own bytes", 8 + 24, 1000},
        {"ink changed", 8 + 40, 0x12345678},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::string bytes = fresh;
        each(bytes, d.field, d.value);
        testing::writeBytes(store, bytes);
        drawsAsRendered(*openJapaneseFont(fonts.path(), cache.path()));
    }
}

}  // namespace
}  // namespace mirandel
