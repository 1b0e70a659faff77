// The voiced marks of every kana stay visible and apart from the strokes in every face and weight the game
// draws them in: a mark that merges into the kana beside it turns ゴ into コ and ダ into タ.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shared_font.h"
#include "state/text.h"

namespace mirandel {
namespace {

// A text's ink laid out as the game prints it: glyph after glyph from one pen, on one baseline. A pixel is
// ink where its coverage is at least half.
struct Ink {
    static constexpr int kMargin = 4;
    int w = 0, h = 0;
    std::vector<bool> on;

    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[std::size_t(y) * w + x]; }
};

Ink inkOf(Font& font, std::u32string_view text, int px, FontWeight weight) {
    Ink ink;
    const int ascent = font.ascent(px);
    ink.h = font.lineHeight(px) * 2 + 2 * Ink::kMargin;
    ink.w = Ink::kMargin * 2 + 4;
    for (char32_t c : text) ink.w += std::max(font.glyph(c, px, weight).advance, px);
    ink.on.assign(std::size_t(ink.w) * ink.h, false);
    int pen = Ink::kMargin;
    for (char32_t c : text) {
        const Glyph& g = font.glyph(c, px, weight);
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) {
                const int ix = pen + g.left + x, iy = Ink::kMargin + ascent - g.top + y;
                if (g.coverage[std::size_t(y) * g.w + x] >= 128 && ix >= 0 && iy >= 0 && ix < ink.w &&
                    iy < ink.h)
                    ink.on[std::size_t(iy) * ink.w + ix] = true;
            }
        pen += g.advance;
    }
    return ink;
}

// Whether the ink the marked text has and the plain text lacks holds a 4-connected group of at least two
// pixels that shares no side with other ink of the marked text: the mark, whole and apart.
bool hasSeparateMark(const Ink& marked, const Ink& plain, const Ink& strokes) {
    auto extra = [&](int x, int y) { return marked.at(x, y) && !plain.at(x, y); };
    std::vector<bool> seen(marked.on.size(), false);
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int y0 = 0; y0 < marked.h; ++y0)
        for (int x0 = 0; x0 < marked.w; ++x0) {
            if (!extra(x0, y0) || seen[std::size_t(y0) * marked.w + x0]) continue;
            std::vector<std::pair<int, int>> group{{x0, y0}};
            seen[std::size_t(y0) * marked.w + x0] = true;
            for (std::size_t i = 0; i < group.size(); ++i) {
                const auto [x, y] = group[i];
                for (const auto& s : steps) {
                    const int nx = x + s[0], ny = y + s[1];
                    if (extra(nx, ny) && !seen[std::size_t(ny) * marked.w + nx]) {
                        seen[std::size_t(ny) * marked.w + nx] = true;
                        group.emplace_back(nx, ny);
                    }
                }
            }
            if (group.size() < 2) continue;
            auto inGroup = [&](int x, int y) {
                return std::find(group.begin(), group.end(), std::pair{x, y}) != group.end();
            };
            bool apart = true;
            for (const auto& [x, y] : group)
                for (const auto& s : steps)
                    if (strokes.at(x + s[0], y + s[1]) && marked.at(x + s[0], y + s[1]) &&
                        !inGroup(x + s[0], y + s[1]))
                        apart = false;
            if (apart) return true;
        }
    return false;
}

struct MarkPair {
    std::u32string plain, marked, strokes;  // strokes: the kana without any mark
};

// Every kana of the game's code page with a voiced form, against the form without its mark; the half-width
// katakana carry their mark as a character of its own.
std::vector<MarkPair> everyVoicedKana() {
    std::vector<MarkPair> pairs;
    auto voiced = [&](std::u32string plain, std::u32string marked) {
        pairs.push_back({plain, marked, plain});
    };
    for (char32_t offset : {0x0u, 0x60u}) {  // hiragana, then katakana
        for (char32_t c = 0x304B; c <= 0x3061; c += 2) voiced({c + offset}, {c + offset + 1});
        for (char32_t c = 0x3064; c <= 0x3068; c += 2) voiced({c + offset}, {c + offset + 1});
        for (char32_t c = 0x306F; c <= 0x307B; c += 3) voiced({c + offset}, {c + offset + 1});
    }
    voiced(U"ウ", U"ヴ");
    for (char32_t c = 0xFF76; c <= 0xFF84; ++c) voiced({c}, {c, U'ﾞ'});
    for (char32_t c = 0xFF8A; c <= 0xFF8E; ++c) voiced({c}, {c, U'ﾞ'});
    voiced(U"ｳ", U"ｳﾞ");
    return pairs;
}

// Every kana of the game's code page with a semi-voiced form: its ring against the voiced mark, with the
// kana's own strokes as the ink the ring must keep apart from.
std::vector<MarkPair> everySemiVoicedKana() {
    std::vector<MarkPair> pairs;
    for (char32_t offset : {0x0u, 0x60u})  // hiragana, then katakana
        for (char32_t c = 0x306F; c <= 0x307B; c += 3)
            pairs.push_back({{c + offset + 1}, {c + offset + 2}, {c + offset}});
    for (char32_t c = 0xFF8A; c <= 0xFF8E; ++c) pairs.push_back({{c, U'ﾞ'}, {c, U'ﾟ'}, {c}});
    return pairs;
}

struct FaceUse {
    const char* what;
    int px;
    FontWeight weight;
};

// The panels' small text in both weights, the caption and the story's large lines; and all of them again at
// the sizes a window enlarged two and three times draws them at.
std::vector<FaceUse> everyFaceUse() {
    std::vector<FaceUse> uses;
    for (int scale : {1, 2, 3}) {
        uses.push_back({"small, regular", Font::kSmallPixels * scale, FontWeight::Regular});
        uses.push_back({"small, bold", Font::kSmallPixels * scale, FontWeight::Bold});
        uses.push_back({"caption", 16 * scale, FontWeight::Regular});
        uses.push_back({"story line", 27 * scale, FontWeight::Regular});
        uses.push_back({"story title", 45 * scale, FontWeight::Regular});
    }
    return uses;
}

void expectMarksApart(const std::vector<MarkPair>& pairs) {
    Font& font = sharedFont();
    for (const FaceUse& use : everyFaceUse())
        for (const MarkPair& p : pairs) {
            const Ink marked = inkOf(font, p.marked, use.px, use.weight);
            const Ink plain = inkOf(font, p.plain, use.px, use.weight);
            const Ink strokes = inkOf(font, p.strokes, use.px, use.weight);
            EXPECT_TRUE(hasSeparateMark(marked, plain, strokes))
                << use.what << " at " << use.px << " px: " << encodeUtf8(p.marked) << " against "
                << encodeUtf8(p.plain);
        }
}

TEST(VoicedMark, EveryVoicedKanaKeepsItsMarkApartInEveryFaceAndWeight) {
    const std::vector<MarkPair> pairs = everyVoicedKana();
    ASSERT_EQ(pairs.size(), 2u * (12 + 3 + 5) + 1 + 15 + 5 + 1);
    expectMarksApart(pairs);
}

// パ must not read バ: the ring's own ink, beyond what the voiced mark covers, is a group apart.
TEST(VoicedMark, EverySemiVoicedKanaShowsARingApartFromItsVoicedForm) {
    const std::vector<MarkPair> pairs = everySemiVoicedKana();
    ASSERT_EQ(pairs.size(), 3u * 5);
    expectMarksApart(pairs);
}

}  // namespace
}  // namespace mirandel
