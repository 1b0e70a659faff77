// The game's Japanese font, rasterised by FreeType with a glyph cache: the panels' small text from a 12-dot
// bitmap font in two weights, every larger size from IPA P-Gothic (found through fontconfig), anti-aliased.
#include "frontends/common/freetype_font.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>

#include "frontends/common/glyph_runs.h"
#include FT_FREETYPE_H
#include FT_GZIP_H
#include FT_SYSTEM_H

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "frontends/common/command_line.h"
#include "frontends/common/glyph_store.h"
#include "frontends/common/unpacked_faces.h"
#include "platform/prefault.h"
#include "state/text.h"
#include "ui/game.h"

namespace mirandel {

namespace {

// The small text's faces of one weight. Full-width characters are coded by their JIS X 0208 row and column;
// ASCII comes from the ISO 8859-1 face, so that 0x5C and 0x7E are the backslash and the tilde rather than
// JIS X 0201's yen sign and overline; the JIS X 0201 face gives the half-width katakana at 0xA1..0xDF.
struct BitmapFaceFiles {
    const char* fullWidth;
    const char* ascii;
    const char* kana;
};

// Shinonome's proportional gothic (the P of its 12-dot family) in its regular and bold weights, with the
// family's 6 x 12 half-width faces.
constexpr BitmapFaceFiles kRegularFaces = {"shnmk12p.pcf.gz", "shnm6x12a.pcf.gz", "shnm6x12r.pcf.gz"};
constexpr BitmapFaceFiles kBoldFaces = {"shnmk12pb.pcf.gz", "shnm6x12ab.pcf.gz", "shnm6x12rb.pcf.gz"};
constexpr const char* kBitmapFontPackage = "xfonts-shinonome";

// Families tried in order for the outline face. Fontconfig answers any request with some font, so the
// family of the match is checked: a Latin fallback would draw every Japanese text as boxes.
constexpr const char* kFamilies[] = {"IPAPGothic", "IPAexGothic", "IPAGothic"};

// Where Debian's fonts-ipafont-gothic puts the first family. Opening it there is far quicker than starting
// fontconfig, which is asked when that file is missing or holds another family, and always when the player
// has pointed fontconfig at a configuration of their own.
constexpr const char* kFirstFamilyFile = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";
// The same package's fixed-pitch face, for the half-width letters of the small text drawn at a window scale.
constexpr const char* kFixedPitchFile = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

bool ownFontconfigSetup() {
    return std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH");
}

std::string findOutlineFontFile() {
    if (!FcInit()) return {};
    std::string found;
    for (const char* family : kFamilies) {
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        FcPattern* match = FcFontMatch(nullptr, pat, &res);
        FcPatternDestroy(pat);
        if (!match) continue;
        FcChar8* gotFamily = nullptr;
        FcChar8* file = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &gotFamily) == FcResultMatch; ++i) {
            if (std::string(reinterpret_cast<char*>(gotFamily)) == family &&
                FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                found = reinterpret_cast<char*>(file);
                break;
            }
        }
        FcPatternDestroy(match);
        if (!found.empty()) break;
    }
    return found;
}

struct LibraryCloser {
    void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

// The unpacked size that closes a gzip file (modulo 2^32), from its last four bytes; nothing when it is not
// believable: a bitmap font is well under a few megabytes.
std::optional<FT_ULong> believableUnpackedSize(FT_ULong size) {
    if (size == 0 || size > (64u << 20)) return std::nullopt;
    return size;
}

std::optional<FT_ULong> gzipUnpackedSize(const unsigned char* tail) {
    return believableUnpackedSize(FT_ULong(tail[0]) | FT_ULong(tail[1]) << 8 | FT_ULong(tail[2]) << 16 |
                                  FT_ULong(tail[3]) << 24);
}

bool isGzip(const unsigned char* head) {
    return head[0] == 0x1F && head[1] == 0x8B;
}

// The whole file, unpacked when it is gzip-compressed; nothing when it cannot be read or unpacked.
std::optional<std::vector<FT_Byte>> readFontFile(const std::string& file) {
    // Read in one piece: a character at a time, with the vector growing as it went, cost a quarter as
    // much again as the unpacking.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (length < 0 || length > (64 << 20)) return std::nullopt;
    std::vector<FT_Byte> packed(static_cast<std::size_t>(length));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(packed.data()), length)) return std::nullopt;
    if (packed.size() < 18 || !isGzip(packed.data())) return packed;
    const std::size_t n = packed.size();
    const std::optional<FT_ULong> unpacked = gzipUnpackedSize(&packed[n - 4]);
    if (!unpacked) return std::nullopt;
    const FT_ULong size = *unpacked;
    std::vector<FT_Byte> out;
    out.reserve(size);
    prefaultForWriting(out.data(), size);
    out.resize(size);
    FT_MemoryRec_ memory{nullptr,
                         [](FT_Memory, long bytes) { return std::malloc(static_cast<std::size_t>(bytes)); },
                         [](FT_Memory, void* block) { std::free(block); },
                         [](FT_Memory, long, long bytes, void* block) {
                             return std::realloc(block, static_cast<std::size_t>(bytes));
                         }};
    FT_ULong got = size;
    if (FT_Gzip_Uncompress(&memory, out.data(), &got, packed.data(), static_cast<FT_ULong>(n)) != 0 ||
        got != size)
        return std::nullopt;
    return out;
}

// A bitmap face read from memory: FreeType reading a compressed font itself unpacks it again from the start
// for many of the glyphs it loads, several milliseconds at start-up and on each new character.
struct LoadedFace {
    // Whichever holds the bytes must outlive the face: a copy unpacked by an earlier start, or these.
    MappedBytes kept;
    std::vector<FT_Byte> bytes;
    FacePtr face;
};

[[noreturn]] void unreadableBitmapFace(const std::string& file) {
    throw FatalError("the bitmap font " + file + " could not be read (Debian package " +
                     std::string(kBitmapFontPackage) + ")");
}

// The quick look at start-up for a face that is opened later: the file is there and is a PCF font, plain or
// gzip-compressed with a believable size, without unpacking it. Plain system calls: a stream and a file
// system query for each of the six faces were a noticeable part of opening the font. A compressed face's
// stamp is kept for finding its unpacked copy when it is opened.
std::optional<PackedFaceStamp> checkBitmapFaceFile(const std::filesystem::path& path) {
    const std::string file = path.string();
    if (const std::optional<PackedFaceStamp> stamp = packedFaceStamp(path)) {
        if (!believableUnpackedSize(stamp->unpackedSize)) unreadableBitmapFace(file);
        return stamp;
    }
    // A plain PCF font, or a file that is missing, cannot be read or is too short to stamp.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT)
        throw FatalError("the 12-dot Japanese bitmap font " + file +
                         " is missing: install the Debian package " + std::string(kBitmapFontPackage));
    struct stat st {};
    unsigned char head[4] = {}, tail[4] = {};
    const bool read = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 4 &&
                      ::pread(fd, head, 4, 0) == 4 &&
                      (!isGzip(head) || ::pread(fd, tail, 4, st.st_size - 4) == 4);
    if (fd >= 0) ::close(fd);
    if (!read) unreadableBitmapFace(file);
    if (isGzip(head) ? !gzipUnpackedSize(tail)
                     : !(head[0] == 1 && head[1] == 'f' && head[2] == 'c' && head[3] == 'p'))
        unreadableBitmapFace(file);
    return std::nullopt;
}

// The file was looked at with checkBitmapFaceFile when the font was opened, which gave a compressed face's
// stamp. A compressed face is taken from the copy an earlier start unpacked when there is one, and otherwise
// unpacked and a copy kept.
LoadedFace openBitmapFace(FT_Library lib, const std::filesystem::path& path,
                          const std::optional<PackedFaceStamp>& stamp, const UnpackedFaces& copies) {
    const std::string package = kBitmapFontPackage, file = path.string();
    LoadedFace owned;
    FT_Face face = nullptr;
    if (stamp) owned.kept = copies.find(path, *stamp);
    const std::span<const unsigned char> kept = owned.kept.empty()
                                                    ? std::span<const unsigned char>()
                                                    : owned.kept.bytes().subspan(UnpackedFaces::kHeader);
    if (!kept.empty() &&
        FT_New_Memory_Face(lib, kept.data(), static_cast<FT_Long>(kept.size()), 0, &face) != 0) {
        face = nullptr;
        owned.kept = {};
    }
    if (face == nullptr) {
        std::optional<std::vector<FT_Byte>> bytes = readFontFile(file);
        if (bytes) owned.bytes = std::move(*bytes);
        if (!bytes || FT_New_Memory_Face(lib, owned.bytes.data(), static_cast<FT_Long>(owned.bytes.size()), 0,
                                         &face) != 0)
            unreadableBitmapFace(file);
        if (stamp) copies.keep(path, *stamp, owned.bytes);
    }
    owned.face.reset(face);
    // A PCF face has one charmap, in its own encoding, and one size.
    if (face->num_charmaps < 1 || face->num_fixed_sizes < 1 || FT_Set_Charmap(face, face->charmaps[0]) != 0 ||
        FT_Select_Size(face, 0) != 0)
        throw FatalError("the bitmap font " + file + " is not a 12-dot PCF font (Debian package " + package +
                         ")");
    return owned;
}

// Which of a weight's three bitmap faces holds a character, and its code there.
enum BitmapFace { kFullWidth, kAscii, kKana, kBitmapFaceCount };

// The six bitmap faces, each unpacked and opened when its first glyph is wanted: the title shows only bold
// text, and unpacking a full-width face is the larger part of opening the font. Each file is looked at when
// the font is opened; one that passes that look and still cannot be read later is reported once, and its
// characters are drawn from the outline face, as characters it lacks are.
class BitmapFaces {
  public:
    BitmapFaces(FT_Library lib, const std::filesystem::path& dir, UnpackedFaces copies)
        : lib_(lib), copies_(std::move(copies)) {
        for (int bold = 0; bold < 2; ++bold) {
            const BitmapFaceFiles& f = bold ? kBoldFaces : kRegularFaces;
            const char* names[kBitmapFaceCount] = {f.fullWidth, f.ascii, f.kana};
            for (int i = 0; i < kBitmapFaceCount; ++i) {
                files_[bold][i] = dir / names[i];
                stamps_[bold][i] = checkBitmapFaceFile(files_[bold][i]);
            }
        }
    }

    // Opens a face at once; one that cannot be read is fatal.
    void require(bool bold, BitmapFace which) {
        Slot& slot = faces_[bold][which];
        slot.tried = true;
        slot.loaded = openBitmapFace(lib_, files_[bold][which], stamps_[bold][which], copies_);
    }

    // nullptr when the face could not be opened.
    FT_Face face(bool bold, BitmapFace which) {
        Slot& slot = faces_[bold][which];
        if (!slot.tried) {
            try {
                require(bold, which);
            } catch (const FatalError& e) {
                std::fprintf(stderr, "mirandel: %s; its characters are drawn from the outline font\n",
                             e.what());
            }
        }
        return slot.loaded.face.get();
    }

  private:
    struct Slot {
        bool tried = false;
        LoadedFace loaded;
    };
    FT_Library lib_;
    UnpackedFaces copies_;
    std::filesystem::path files_[2][kBitmapFaceCount];
    std::optional<PackedFaceStamp> stamps_[2][kBitmapFaceCount];
    Slot faces_[2][kBitmapFaceCount];  // [bold][face]
};
struct BitmapCode {
    BitmapFace face;
    FT_ULong code;
};

// Shift-JIS lead and trail byte to the JIS X 0208 row/column pair (0x2121..0x7E7E).
FT_ULong jisFromShiftJis(unsigned lead, unsigned trail) {
    unsigned row = (lead >= 0xE0 ? lead - 0x40 : lead) - 0x81;
    if (trail >= 0x9F) return ((row * 2 + 0x22) << 8) | (trail - 0x7E);
    return ((row * 2 + 0x21) << 8) | (trail - (trail >= 0x80 ? 0x20 : 0x1F));
}

std::optional<BitmapCode> bitmapCode(char32_t c) {
    if (c >= 0x20 && c <= 0x7E) return BitmapCode{kAscii, c};
    if (c >= 0xFF61 && c <= 0xFF9F) return BitmapCode{kKana, c - 0xFF61 + 0xA1};
    // Full-width characters go through the CP932 code page of the game's texts: unlike EUC-JP it has the
    // name keyboard's － (U+FF0D) and ～ (U+FF5E) at the places of JIS X 0208's minus and wave dash.
    std::string sjis;
    try {
        sjis = toCp932(encodeUtf8(std::u32string(1, c)));
    } catch (const EncodingError&) {
        return std::nullopt;
    }
    if (sjis.size() != 2) return std::nullopt;
    return BitmapCode{kFullWidth, jisFromShiftJis(static_cast<unsigned char>(sjis[0]),
                                                  static_cast<unsigned char>(sjis[1]))};
}

// The rendered glyph in the face's slot as coverage, cropped to its ink: a bitmap face's glyphs fill their
// whole cell, blanks included.
void takeBitmap(FT_GlyphSlot slot, Glyph& g) {
    const FT_Bitmap& bm = slot->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    auto at = [&](int x, int y) -> std::uint8_t {
        const unsigned char* row = bm.buffer + y * bm.pitch;
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0;
        return row[x];
    };
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y) != 0)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (x1 < 0) return;  // a blank
    g.left = slot->bitmap_left + x0;
    g.top = slot->bitmap_top - y0;
    g.w = x1 - x0 + 1;
    g.h = y1 - y0 + 1;
    g.coverage.resize(std::size_t(g.w) * g.h);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) g.coverage[std::size_t(y) * g.w + x] = at(x0 + x, y0 + y);
    findRuns(g);
}

// Characters whose bitmap bold merges what must stay apart: the bold face thickens every stroke a pixel to
// the right, which fills the one-pixel gap between a voiced or semi-voiced mark and the stroke beside it (ゴ
// reads コ, バ and パ differ by a pixel), closes the rings of "%" onto its bar, and runs Latin capitals
// and a half-width kana into the next character. Their bold is made from the regular glyph instead.
bool isMarkedKana(char32_t c) {
    static constexpr std::u32string_view kMarked =
        U"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ"
        U"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポヴ";
    return kMarked.find(c) != std::u32string_view::npos;
}

bool needsOwnBold(char32_t c) {
    static constexpr std::u32string_view kOthers = U"ｳｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎﾞﾟ%";
    return (c >= U'A' && c <= U'Z') || isMarkedKana(c) || kOthers.find(c) != std::u32string_view::npos;
}

// A bold that keeps every gap: each stroke of the regular glyph grows a pixel to the right, as the bitmap
// bold does, except where the new pixel would share a side with a stroke it is not part of, or would
// fill the glyph's last column, which keeps it apart from the character after it.
void emboldenApart(const Glyph& regular, Glyph& g) {
    g.advance = regular.advance;
    if (regular.w == 0) return;
    const int w = regular.w + 1, h = regular.h;
    // The regular glyph's strokes: groups of ink joined at their sides, numbered from 1. A mark may meet a
    // stroke at a corner in the regular face already; it must never share a side with one.
    constexpr int kSides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::vector<int> part(std::size_t(w) * h, 0);
    auto inkAt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < regular.w && y < h && regular.coverage[std::size_t(y) * regular.w + x];
    };
    int parts = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < regular.w; ++x) {
            if (!inkAt(x, y) || part[std::size_t(y) * w + x]) continue;
            part[std::size_t(y) * w + x] = ++parts;
            std::vector<std::pair<int, int>> todo{{x, y}};
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                for (const auto& s : kSides)
                    if (inkAt(px + s[0], py + s[1]) && !part[std::size_t(py + s[1]) * w + px + s[0]]) {
                        part[std::size_t(py + s[1]) * w + px + s[0]] = parts;
                        todo.emplace_back(px + s[0], py + s[1]);
                    }
            }
        }
    // The pixels each stroke would grow into; a pixel two strokes would both take is a conflict.
    constexpr int kConflict = -1;
    std::vector<int> grow(std::size_t(w) * h, 0);
    const int lastColumn = regular.advance - 1 - regular.left;  // in the glyph's own columns
    for (int y = 0; y < h; ++y)
        for (int x = 0; x + 1 < w; ++x) {
            const int from = inkAt(x, y) ? part[std::size_t(y) * w + x] : 0;
            if (!from || inkAt(x + 1, y) || x + 1 >= lastColumn) continue;
            int& to = grow[std::size_t(y) * w + x + 1];
            to = to == 0 || to == from ? from : kConflict;
        }
    auto strokeAt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        const std::size_t i = std::size_t(y) * w + x;
        return part[i] ? part[i] : grow[i];
    };
    g.left = regular.left;
    g.top = regular.top;
    g.h = h;
    g.w = w;
    g.coverage.assign(std::size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * w + x;
            bool on = part[i] != 0;
            if (!on && grow[i] > 0) {
                on = true;
                for (const auto& s : kSides) {
                    const int other = strokeAt(x + s[0], y + s[1]);
                    if (other != 0 && other != grow[i]) on = false;
                }
            }
            if (on) g.coverage[i] = 255;
        }
    // Trim a last column left empty.
    bool lastUsed = false;
    for (int y = 0; y < h; ++y) lastUsed = lastUsed || g.coverage[std::size_t(y) * w + w - 1];
    if (!lastUsed) {
        std::vector<std::uint8_t> trimmed;
        for (int y = 0; y < h; ++y)
            trimmed.insert(trimmed.end(), g.coverage.begin() + std::ptrdiff_t(y) * w,
                           g.coverage.begin() + std::ptrdiff_t(y) * w + w - 1);
        g.coverage = std::move(trimmed);
        g.w = w - 1;
    }
    findRuns(g);
}

// Sizes drawn in the small text's manner: its own, and its own enlarged by a window scale, where the small
// text is drawn at the window's resolution.
bool isSmallText(int pixelSize) {
    return pixelSize % Font::kSmallPixels == 0 && pixelSize / Font::kSmallPixels <= kMaxScale;
}

// Ink laid out around the pen, so that glyphs of different sizes and offsets can be compared: a pixel
// (x, y) is x columns right of the pen and y rows above the baseline.
class PenInk {
  public:
    static constexpr int kReach = 32;  // the small text's glyphs lie well inside

    explicit PenInk(const Glyph& g) : on_(std::size_t(kSide) * kSide, false) {
        for (int row = 0; row < g.h; ++row)
            for (int col = 0; col < g.w; ++col)
                if (g.coverage[std::size_t(row) * g.w + col] >= 128) set(g.left + col, g.top - row, true);
    }
    bool at(int x, int y) const { return inside(x, y) && on_[index(x, y)]; }
    void set(int x, int y, bool on) {
        if (inside(x, y)) on_[index(x, y)] = on;
    }
    // Back into a glyph with the advance given.
    void toGlyph(Glyph& g, int advance) const {
        int x0 = kReach, x1 = -kReach - 1, y0 = kReach, y1 = -kReach - 1;
        for (int y = -kReach; y < kReach; ++y)
            for (int x = -kReach; x < kReach; ++x)
                if (at(x, y))
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        g = Glyph();
        g.advance = advance;
        if (x1 < x0) return;
        g.left = x0, g.top = y1, g.w = x1 - x0 + 1, g.h = y1 - y0 + 1;
        g.coverage.assign(std::size_t(g.w) * g.h, 0);
        for (int row = 0; row < g.h; ++row)
            for (int col = 0; col < g.w; ++col)
                if (at(x0 + col, y1 - row)) g.coverage[std::size_t(row) * g.w + col] = 255;
        findRuns(g);
    }

  private:
    static constexpr int kSide = 2 * kReach;
    static bool inside(int x, int y) { return x >= -kReach && y >= -kReach && x < kReach && y < kReach; }
    static std::size_t index(int x, int y) {
        return std::size_t(y + kReach) * kSide + std::size_t(x + kReach);
    }
    std::vector<bool> on_;
};

constexpr int kSides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Whether the ink the marked glyph has and the other lacks holds a group of at least two pixels joined at
// their sides that shares no side with the strokes: a mark that reads as itself, apart from the kana.
bool markStandsApart(const PenInk& marked, const PenInk& other, const PenInk& strokes) {
    const int r = PenInk::kReach;
    auto extra = [&](int x, int y) { return marked.at(x, y) && !other.at(x, y); };
    PenInk seen(Glyph{});
    for (int y0 = -r; y0 < r; ++y0)
        for (int x0 = -r; x0 < r; ++x0) {
            if (!extra(x0, y0) || seen.at(x0, y0)) continue;
            std::vector<std::pair<int, int>> group{{x0, y0}};
            seen.set(x0, y0, true);
            for (std::size_t i = 0; i < group.size(); ++i)
                for (const auto& d : kSides) {
                    const int x = group[i].first + d[0], y = group[i].second + d[1];
                    if (extra(x, y) && !seen.at(x, y)) {
                        seen.set(x, y, true);
                        group.emplace_back(x, y);
                    }
                }
            if (group.size() < 2) continue;
            bool apart = true;
            for (const auto& [x, y] : group)
                for (const auto& d : kSides)
                    apart = apart && !(strokes.at(x + d[0], y + d[1]) && marked.at(x + d[0], y + d[1]) &&
                                       !extra(x + d[0], y + d[1]));
            if (apart) return true;
        }
    return false;
}

// The pixels of a that b lacks.
PenInk minus(const PenInk& a, const PenInk& b) {
    PenInk out(Glyph{});
    const int r = PenInk::kReach;
    for (int y = -r; y < r; ++y)
        for (int x = -r; x < r; ++x)
            if (a.at(x, y) && !b.at(x, y)) out.set(x, y, true);
    return out;
}

// The mark of a marked glyph: its ink that the plain kana lacks, in the corner marks stand in (the top
// rows, the right half), so that strokes the two faces' glyphs draw a little differently are not taken
// for it.
PenInk markOf(const Glyph& marked, const Glyph& plain, bool detachedOnly = false) {
    const PenInk m(marked), k(plain);
    PenInk mark = minus(m, k);
    const int r = PenInk::kReach, lowest = marked.top - (marked.h * 2 + 4) / 5, leftmost = marked.advance / 2;
    for (int y = -r; y < r; ++y)
        for (int x = -r; x < r; ++x)
            if (y < lowest || x < leftmost) mark.set(x, y, false);
    if (!detachedOnly) return mark;
    // Only the groups that share no side with the kana's strokes: those that do are a stroke drawn a little
    // differently.
    PenInk detached(Glyph{}), seen(Glyph{});
    for (int y0 = -r; y0 < r; ++y0)
        for (int x0 = -r; x0 < r; ++x0) {
            if (!mark.at(x0, y0) || seen.at(x0, y0)) continue;
            std::vector<std::pair<int, int>> group{{x0, y0}};
            seen.set(x0, y0, true);
            bool apart = true;
            for (std::size_t i = 0; i < group.size(); ++i)
                for (const auto& d : kSides) {
                    const int x = group[i].first + d[0], y = group[i].second + d[1];
                    if (mark.at(x, y) && !seen.at(x, y)) {
                        seen.set(x, y, true);
                        group.emplace_back(x, y);
                    } else if (m.at(x, y) && !mark.at(x, y)) {
                        apart = false;
                    }
                }
            if (apart)
                for (const auto& [x, y] : group) detached.set(x, y, true);
        }
    return detached;
}

// The strokes of drawn (ink outside the mark) that share a side, or with corners also a corner, with the
// mark's ink taken away; returns how many.
int cutAround(PenInk& drawn, const PenInk& mark, bool corners) {
    const int r = PenInk::kReach;
    PenInk before(drawn);
    int cut = 0;
    for (int y = -r; y < r; ++y)
        for (int x = -r; x < r; ++x) {
            if (!before.at(x, y) || mark.at(x, y)) continue;
            bool near = false;
            for (int ny = -1; ny <= 1; ++ny)
                for (int nx = -1; nx <= 1; ++nx)
                    near = near || ((corners || nx == 0 || ny == 0) && mark.at(x + nx, y + ny));
            if (near) drawn.set(x, y, false), ++cut;
        }
    return cut;
}

// A voiced kana whose mark shares a side with a stroke (the caption's ダ at 16 px): the stroke pixels
// beside the mark are taken away, so that a gap of a pixel parts them as in the small text's faces.
void cutStrokesFromMark(Glyph& voiced, const Glyph& plain) {
    const PenInk v(voiced), k(plain);
    if (markStandsApart(v, k, k)) return;
    const PenInk mark = markOf(voiced, plain);
    for (bool corners : {false, true}) {
        PenInk cut(v);
        cutAround(cut, mark, corners);
        if (markStandsApart(cut, k, k)) return cut.toGlyph(voiced, voiced.advance);
    }
    // A mark of single pixels touching at their corners (1-bit outlines at 16 px) is drawn anew: two
    // strokes two pixels long at the corner of the face's mark.
    const int r = PenInk::kReach;
    int right = -r, top = -r;
    for (int y = -r; y < r; ++y)
        for (int x = -r; x < r; ++x)
            if (mark.at(x, y)) right = std::max(right, x), top = std::max(top, y);
    if (right == -r) return;
    PenInk own(Glyph{}), drawn = minus(v, mark);
    for (int dx : {-2, 0})
        for (int dy : {0, -1}) own.set(right + dx, top + dy, true);
    cutAround(drawn, own, true);
    for (int dx : {-2, 0})
        for (int dy : {0, -1}) drawn.set(right + dx, top + dy, true);
    if (markStandsApart(drawn, k, k)) drawn.toGlyph(voiced, voiced.advance);
}

// A semi-voiced kana whose ring does not stand apart from the voiced mark and the strokes (the small
// text's ピ against ビ): the face's own ring with the strokes that touch it cut back a pixel, or, where its
// ring lies over the voiced mark's very pixels (ポ against ボ), the voiced kana without its mark and a ring
// of our own, four pixels wide and three high, in the mark's corner where its top or bottom stands clear
// of the voiced mark's strokes (rising a row above the kana where that is still inside the line);
// whichever cuts the fewest stroke pixels.
void drawOwnRing(Glyph& semiVoiced, const Glyph& voiced, const Glyph& plain, int ceiling) {
    const PenInk p(semiVoiced), v(voiced), k(plain);
    if (markStandsApart(p, v, k)) return;
    std::optional<PenInk> best;
    int fewestCut = 0;
    {
        PenInk drawn(p);
        const int cut = cutAround(drawn, markOf(semiVoiced, plain), false);
        if (markStandsApart(drawn, v, k)) best = drawn, fewestCut = cut;
    }
    const PenInk base = minus(v, markOf(voiced, plain, true));
    static constexpr const char* kRing[] = {".##.", "#..#", ".##."};
    const int right = std::max(semiVoiced.advance, voiced.advance) - 1;
    const int top = std::max(semiVoiced.top, voiced.top);
    const int r = PenInk::kReach;
    for (bool corners : {false, true}) {
        // The ring may rise a row above the kana while it stays within the line.
        for (int dy = -1; dy < 3; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                const int x0 = right - 3 - dx, y0 = top - dy;  // the ring's top-left pixel
                if (y0 > ceiling) continue;
                PenInk ring(Glyph{});
                for (int row = 0; row < 3; ++row)
                    for (int col = 0; col < 4; ++col)
                        if (kRing[row][col] == '#') ring.set(x0 + col, y0 - row, true);
                PenInk drawn(base);
                const int cut = cutAround(drawn, ring, corners);
                for (int y = -r; y < r; ++y)
                    for (int x = -r; x < r; ++x)
                        if (ring.at(x, y)) drawn.set(x, y, true);
                if (markStandsApart(drawn, v, k) && (!best || cut < fewestCut)) best = drawn, fewestCut = cut;
            }
        if (best) break;
    }
    if (best) best->toGlyph(semiVoiced, semiVoiced.advance);
}

// The kana with marks whose plain form is the character before: が after か, ぱ two after は.
char32_t plainKana(char32_t c) {
    if (c == U'ヴ') return U'ウ';
    static constexpr std::u32string_view kSemiVoiced = U"ぱぴぷぺぽパピプペポ";
    return kSemiVoiced.find(c) != std::u32string_view::npos ? c - 2 : c - 1;
}

// The half-width semi-voiced mark, a character of its own: a ring four pixels round, whose sides stand
// beside the half-width voiced mark's two strokes rather than over them.
void drawOwnHalfWidthRing(const Glyph& faceRing, Glyph& g) {
    static constexpr const char* kRing[] = {".##.", "#..#", "#..#", ".##."};
    PenInk ink(Glyph{});
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (kRing[row][col] == '#') ink.set(col, faceRing.top - row, true);
    ink.toGlyph(g, faceRing.advance);
}

bool isSemiVoicedKana(char32_t c) {
    static constexpr std::u32string_view kSemiVoiced = U"ぱぴぷぺぽパピプペポ";
    return kSemiVoiced.find(c) != std::u32string_view::npos;
}

// The outline face: IPA P-Gothic at its Debian path, or where fontconfig finds the family. Throws FatalError
// when there is none.
struct OutlineFace {
    FacePtr face;
    bool atDebianPath = false;
};
OutlineFace openOutlineFace(FT_Library lib) {
    FT_Face outline = nullptr;
    if (ownFontconfigSetup() || FT_New_Face(lib, kFirstFamilyFile, 0, &outline) != 0) {
        outline = nullptr;
    } else if (!outline->family_name || std::string_view(outline->family_name) != kFamilies[0]) {
        FT_Done_Face(outline);
        outline = nullptr;
    }
    if (outline) return {FacePtr(outline), true};
    std::string file = findOutlineFontFile();
    if (file.empty())
        throw FatalError(
            "no Japanese font found: install the IPA P-Gothic font (Debian package "
            "fonts-ipafont-gothic)");
    if (FT_New_Face(lib, file.c_str(), 0, &outline) != 0)
        throw FatalError("the Japanese font " + file + " could not be read");
    return {FacePtr(outline), false};
}

// A file as the glyph store knows it: its path, size and time.
std::string fileStamp(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return file.string() + " -\n";
    return file.string() + " " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec) + "\n";
}

// What the glyphs are made from: this program, the FreeType library that renders them, and every font file
// they may come from.
std::string storeIdentity(const std::filesystem::path& bitmapFontDir) {
    std::string identity = fileStamp("/proc/self/exe");
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&FT_Load_Glyph), &library) != 0 && library.dli_fname != nullptr)
        identity += fileStamp(library.dli_fname);
    for (const BitmapFaceFiles& f : {kRegularFaces, kBoldFaces})
        for (const char* name : {f.fullWidth, f.ascii, f.kana}) identity += fileStamp(bitmapFontDir / name);
    identity += fileStamp(kFirstFamilyFile);
    identity += fileStamp(kFixedPitchFile);
    return identity;
}

// Where a font's glyph store is written, and what it is made from; an empty file keeps no store.
struct StoreSetting {
    std::filesystem::path file;
    std::string identity;
};

class JapaneseFont : public Font {
  public:
    // Without an outline face, the faces are opened when the first glyph the store lacks is drawn.
    JapaneseFont(LibraryPtr lib, std::unique_ptr<BitmapFaces> bitmap, FacePtr outline, StoreSetting store,
                 GlyphStore kept)
        : lib_(std::move(lib)),
          bitmap_(std::move(bitmap)),
          outline_(std::move(outline)),
          store_(std::move(store)),
          kept_(std::move(kept)),
          ascents_(kept_.ascents()) {}

    ~JapaneseFont() override {
        // What this session drew is kept for the next start, once anything had to be rendered.
        if (store_.file.empty() || !rendered_) return;
        try {
            GlyphStore::write(store_.file, store_.identity, cache_, ascents_, kept_);
        } catch (const std::exception&) {
            // The next start renders its glyphs again.
        }
    }

    const Glyph& glyph(char32_t c, int pixelSize, FontWeight weight) override {
        const bool small = isSmallText(pixelSize);
        // Other sizes have one weight, so they share one cache entry.
        if (!small) weight = FontWeight::Regular;
        const std::uint64_t key = std::uint64_t(c) | std::uint64_t(pixelSize) << 32 |
                                  std::uint64_t(weight == FontWeight::Bold) << 48;
        // A month's figures ask for the same few dozen glyphs hundreds of times: a direct-mapped table of
        // recent answers spares most of them the cache's hashing. The cache's entries never move.
        Recent& recent = recent_[(key * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits)];
        if (recent.glyph && recent.key == key) return *recent.glyph;
        Glyph& g = load(c, pixelSize, weight, small, key);
        recent = {key, &g};
        return g;
    }

    int ascent(int pixelSize) override {
        if (const auto it = ascents_.find(pixelSize); it != ascents_.end()) return it->second;
        rendered_ = true;
        return ascents_[pixelSize] = faceAscent(pixelSize);
    }

    int lineHeight(int pixelSize) override { return pixelSize; }

  private:
    int faceAscent(int pixelSize) {
        // The family's weights share their metrics; the bold face is the one the title opens.
        if (pixelSize == kSmallPixels)
            if (FT_Face face = bitmap_->face(true, kFullWidth))
                return static_cast<int>(face->size->metrics.ascender >> 6);
        // The text cell's top is the print position; the baseline sits at the face's ascender share.
        double asc = outline()->ascender, desc = -outline()->descender;
        return static_cast<int>(std::lround(pixelSize * asc / (asc + desc)));
    }

    FT_Face outline() {
        if (!outline_) outline_ = openOutlineFace(lib_.get()).face;
        return outline_.get();
    }

    Glyph& load(char32_t c, int pixelSize, FontWeight weight, bool small, std::uint64_t key) {
        auto [it, fresh] = cache_.try_emplace(key);
        Glyph& g = it->second;
        if (!fresh || kept_.take(key, g)) return g;
        rendered_ = true;
        if (small && pixelSize > kSmallPixels) {
            loadEnlargedSmall(c, pixelSize, weight, g);
            return g;
        }
        if (small && weight == FontWeight::Bold && needsOwnBold(c)) {
            const Glyph& regular = glyph(c, pixelSize, FontWeight::Regular);
            if (!regular.borrowed) {
                emboldenApart(regular, g);
                if (isSemiVoicedKana(c)) keepRingThin(c, regular, g);
                return g;
            }
        }
        if (small) {
            if (std::optional<BitmapCode> bc = bitmapCode(c)) {
                FT_Face face = bitmap_->face(weight == FontWeight::Bold, bc->face);
                const FT_UInt index = face ? FT_Get_Char_Index(face, bc->code) : 0;
                if (index != 0 && FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
                    takeBitmap(face->glyph, g);
                    keepMarksApart(c, pixelSize, weight, g);
                    return g;
                }
            }
            g.borrowed = true;
        }
        setOutlineSize(pixelSize);
        // Anti-aliased below twice the small size, a voiced or semi-voiced mark blurs into the stroke beside
        // it (the caption's ダ reads タ): those kana are drawn 1-bit there.
        const bool sharp = small || (pixelSize < 2 * kSmallPixels && (isMarkedKana(c) || c == U'ﾟ'));
        const FT_Int32 flags = FT_LOAD_RENDER | (sharp ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
        if (FT_Load_Char(outline(), c, flags) == 0) takeBitmap(outline()->glyph, g);
        if (sharp) keepMarksApart(c, pixelSize, weight, g);
        return g;
    }

    // A bold ring grows into the bold voiced mark's pixels: where it then no longer stands apart, the
    // kana's strokes are bold and its ring stays as the regular weight draws it.
    void keepRingThin(char32_t c, const Glyph& regular, Glyph& bold) {
        const Glyph& voiced = glyph(c - 1, kSmallPixels, FontWeight::Bold);
        const Glyph& plain = glyph(c - 2, kSmallPixels, FontWeight::Bold);
        if (markStandsApart(PenInk(bold), PenInk(voiced), PenInk(plain))) return;
        const Glyph& plainRegular = glyph(c - 2, kSmallPixels, FontWeight::Regular);
        const PenInk ring = markOf(regular, plainRegular, true);
        Glyph strokes;
        minus(PenInk(regular), ring).toGlyph(strokes, regular.advance);
        Glyph grown;
        emboldenApart(strokes, grown);
        PenInk drawn(grown);
        cutAround(drawn, ring, false);
        const int r = PenInk::kReach;
        for (int y = -r; y < r; ++y)
            for (int x = -r; x < r; ++x)
                if (ring.at(x, y)) drawn.set(x, y, true);
        if (markStandsApart(drawn, PenInk(voiced), PenInk(plain))) return drawn.toGlyph(bold, bold.advance);
        drawOwnRing(bold, voiced, plain, ascent(kSmallPixels) + 1);
    }

    // Where a 1-bit glyph of a face runs a mark into its kana or draws a ring over the voiced mark's
    // pixels, the glyph is mended so that the mark stands apart.
    void keepMarksApart(char32_t c, int pixelSize, FontWeight weight, Glyph& g) {
        if (c == U'ﾟ') return drawOwnHalfWidthRing(Glyph(g), g);
        if (!isMarkedKana(c)) return;
        if (isSemiVoicedKana(c))
            drawOwnRing(g, glyph(c - 1, pixelSize, weight), glyph(c - 2, pixelSize, weight),
                        ascent(pixelSize) + 1);
        else
            cutStrokesFromMark(g, glyph(plainKana(c), pixelSize, weight));
    }

    // The small text in a window enlarged n times: the outline face at n times the size, 1-bit like the
    // bitmap faces it stands in for; its bold grows every stroke as the bold made for the marked kana does,
    // a pixel a step, n / 2 steps (half a small-text pixel), never closing a gap.
    void loadEnlargedSmall(char32_t c, int pixelSize, FontWeight weight, Glyph& g) {
        if (weight == FontWeight::Bold) {
            Glyph grown = glyph(c, pixelSize, FontWeight::Regular);
            for (int step = 0; step < std::max(1, pixelSize / kSmallPixels / 2); ++step) {
                Glyph next;
                emboldenApart(grown, next);
                grown = std::move(next);
            }
            g = std::move(grown);
            return;
        }
        // The half-width faces are fixed-pitch, the proportional outline face is not: its narrow letters sat
        // at the start of their cells ("play" read "pl ay") and its wide ones ran into the next. The family's
        // fixed-pitch face draws them for a half-width cell, centred in the cell the 1x layout gives them.
        const bool halfWidth = isHalfWidthCell(c);
        FT_Face face = halfWidth ? fixedPitchFace() : outline();
        if (face == outline())
            setOutlineSize(pixelSize);
        else
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) takeBitmap(face->glyph, g);
        if (halfWidth) {
            const int cell = glyph(c, kSmallPixels, FontWeight::Regular).advance * (pixelSize / kSmallPixels);
            g.left = (cell - g.w) / 2;
            g.advance = cell;
        }
    }

    // Opened the first time a window scale asks for it, so that start-up never pays for it; the outline
    // face stands in where the family's fixed-pitch file is missing.
    FT_Face fixedPitchFace() {
        if (!fixedTried_) {
            fixedTried_ = true;
            FT_Face f = nullptr;
            if (FT_New_Face(lib_.get(), kFixedPitchFile, 0, &f) == 0) fixed_.reset(f);
        }
        return fixed_ ? fixed_.get() : outline();
    }

    static bool isHalfWidthCell(char32_t c) { return (c > U' ' && c < 0x7F) || (c >= 0xFF61 && c <= 0xFF9F); }

    void setOutlineSize(int px) {
        if (px == outlineSize_) return;
        FT_Set_Pixel_Sizes(outline(), 0, static_cast<FT_UInt>(px));
        outlineSize_ = px;
    }

    // Declared first so that the faces are closed before the library.
    LibraryPtr lib_;
    std::unique_ptr<BitmapFaces> bitmap_;
    FacePtr outline_;
    int outlineSize_ = 0;
    FacePtr fixed_;
    bool fixedTried_ = false;
    StoreSetting store_;
    GlyphStore kept_;
    std::map<int, int> ascents_;
    bool rendered_ = false;  // a glyph or an ascent the store did not have
    std::unordered_map<std::uint64_t, Glyph> cache_;
    struct Recent {
        std::uint64_t key = 0;
        Glyph* glyph = nullptr;
    };
    static constexpr int kRecentBits = 8;
    std::array<Recent, std::size_t(1) << kRecentBits> recent_{};
};

}  // namespace

std::unique_ptr<Font> openJapaneseFont(const std::filesystem::path& bitmapFontDir,
                                       const std::filesystem::path& cacheDir) {
    FT_Library rawLib = nullptr;
    if (FT_Init_FreeType(&rawLib) != 0) throw FatalError("the font library could not be started");
    LibraryPtr lib(rawLib);

    // The bitmap faces first: they are looked up by their Debian paths, and fontconfig need not start when
    // they are missing.
    auto bitmap = std::make_unique<BitmapFaces>(rawLib, bitmapFontDir, UnpackedFaces(cacheDir));

    // A glyph store made by an earlier session from these very files: a session that opened them all
    // without fault, so the faces are opened only when a glyph it lacks is drawn. The store is kept only
    // where the outline face is the one at its Debian path, which its identity names.
    StoreSetting store;
    if (!cacheDir.empty() && !ownFontconfigSetup()) {
        store = {cacheDir / "glyphs", storeIdentity(bitmapFontDir)};
        if (GlyphStore kept = GlyphStore::open(store.file, store.identity); !kept.empty())
            return std::make_unique<JapaneseFont>(std::move(lib), std::move(bitmap), FacePtr(),
                                                  std::move(store), std::move(kept));
    }

    // Otherwise the title's faces are opened and checked here, so that a damaged font is reported before a
    // window opens.
    bitmap->require(true, kFullWidth);
    bitmap->require(true, kAscii);
    OutlineFace outline = openOutlineFace(rawLib);
    if (!outline.atDebianPath) store = {};
    return std::make_unique<JapaneseFont>(std::move(lib), std::move(bitmap), std::move(outline.face),
                                          std::move(store), GlyphStore());
}

}  // namespace mirandel
