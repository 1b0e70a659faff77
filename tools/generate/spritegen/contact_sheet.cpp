// A reviewer's page: every picture of the sheet enlarged three times beside its real size on the map's
// green, with a caption. The captions use a small built-in font so the tool needs nothing but libpng.
#include "art.h"
#include "sheet.h"

namespace spritegen {

namespace {

// One character's picture, seven rows tall.
struct LetterForm {
    char ch;
    std::uint8_t rows[7];  // five columns each, the leftmost in bit 4
};

constexpr LetterForm kFont[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}}, {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}}, {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'\'', {0x04, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
};
// Letters are five pixels wide and seven tall, so each advance leaves one blank column and each
// line leaves two blank rows.
constexpr int kLetterW = 6, kLineH = 9;  // a column and a row of space between letters and lines

void text(Image& img, int x, int y, const std::string& s, Colour c) {
    for (char ch : s) {
        // Lower case is drawn as upper case; a character with no form, a space among them, still
        // advances the pen but leaves blank space.
        char up = (ch >= 'a' && ch <= 'z') ? char(ch - 'a' + 'A') : ch;
        for (const LetterForm& f : kFont) {
            if (f.ch != up) continue;
            for (int j = 0; j < 7; ++j)
                for (int i = 0; i < 5; ++i)
                    if (f.rows[j] >> (4 - i) & 1) img.at(x + i, y + j) = c;
            break;
        }
        x += kLetterW;
    }
}

// Breaks a caption into lines of at most `width` pixels at its spaces.
std::vector<std::string> wrap(const std::string& s, int width) {
    // Width is counted in whole letters: 134 pixels hold 22 characters, and the result is never
    // below one.
    std::size_t perLine = std::size_t(std::max(1, width / kLetterW));
    std::vector<std::string> lines;
    std::string line, word;
    auto flushWord = [&] {
        if (word.empty()) return;
        // A word longer than the line still goes on a line of its own, uncut, so a line can be
        // wider than width.
        if (!line.empty() && line.size() + 1 + word.size() > perLine) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    // Runs of spaces produce no empty words, so captions come back with single spaces.
    for (char ch : s) {
        if (ch == ' ')
            flushWord();
        else
            word += ch;
    }
    flushWord();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

Image crop(const Image& src, int x, int y, int w, int h) {
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.at(i, j) = src.at(x + i, y + j);
    return out;
}

// What the game shows of a masked shape over a background: OR the white-on-black part, then AND the
// coloured-on-white part.
Image masked(const Image& sheet, int andX, int andY, int orX, int orY, int w, int h, Colour background) {
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.at(i, j) = (background | sheet.at(orX + i, orY + j)) & sheet.at(andX + i, andY + j);
    return out;
}

// A picture at half its size, each two-by-two block averaged, as a window manager shrinks an icon.
Image halved(const Image& src) {
    // Odd widths or heights lose their last column or row.
    Image out(src.w / 2, src.h / 2);
    for (int j = 0; j < out.h; ++j)
        for (int i = 0; i < out.w; ++i) {
            Colour sum[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const Colour c = src.at(2 * i + dx, 2 * j + dy);
                    // Channels are summed separately, blue in the low byte; adding 2 before
                    // dividing by 4 rounds, so sums of 10 give 3.
                    for (int k = 0; k < 3; ++k) sum[k] += (c >> (8 * k)) & 0xFF;
                }
            out.at(i, j) = ((sum[2] + 2) / 4) << 16 | ((sum[1] + 2) / 4) << 8 | (sum[0] + 2) / 4;
        }
    return out;
}

struct ContactEntry {
    Image pic;
    std::string caption;
};

constexpr Colour kMapGreen = 0x008000;  // the map's background colour
constexpr Colour kPage = 0x182018, kCaption = 0xF0F0E8, kHeading = 0xF8D848, kRule = 0x405040;
constexpr int kZoom = 3, kGap = 14, kPageW = 904;

// The enlarged picture, a 6-pixel gap, then the real-size picture with a 4-pixel green frame on
// each side: a 30-pixel-wide picture takes 90 + 6 + 30 + 8 = 134.
int entryWidth(const ContactEntry& e) {
    return e.pic.w * kZoom + 6 + e.pic.w + 8;
}
int entryHeight(const ContactEntry& e) {
    // The caption wraps to the entry's own width, the same width placeSection passes to wrap when
    // drawing.
    return e.pic.h * kZoom + 4 + int(wrap(e.caption, entryWidth(e)).size()) * kLineH;
}

// Lays the entries out left to right in rows under a heading; returns the y below the last row.
int placeSection(Image* page, int y, const std::string& heading, const std::vector<ContactEntry>& entries) {
    if (page) text(*page, kGap, y, heading, kHeading);
    y += kLineH + 6;
    int x = kGap, rowH = 0;
    for (const ContactEntry& e : entries) {
        int w = entryWidth(e), h = entryHeight(e);
        // An entry that does not fit starts a new row below the tallest entry of the current row;
        // one wider than the page is still placed at the left edge.
        if (x + w > kPageW - kGap) {
            x = kGap;
            y += rowH + kGap;
            rowH = 0;
        }
        if (page) {
            Image& img = *page;
            for (int j = 0; j < e.pic.h * kZoom; ++j)
                for (int i = 0; i < e.pic.w * kZoom; ++i)
                    img.at(x + i, y + j) = e.pic.at(i / kZoom, j / kZoom);
            // The real size, framed by the map's green as the player sees it.
            int tx = x + e.pic.w * kZoom + 6;
            for (int j = -4; j < e.pic.h + 4; ++j)
                for (int i = -4; i < e.pic.w + 4; ++i) {
                    bool inside = i >= 0 && j >= 0 && i < e.pic.w && j < e.pic.h;
                    img.at(tx + i + 4, y + j + 4) = inside ? e.pic.at(i, j) : kMapGreen;
                }
            int ly = y + e.pic.h * kZoom + 4;
            for (const std::string& line : wrap(e.caption, w)) {
                text(img, x, ly, line, kCaption);
                ly += kLineH;
            }
        }
        x += w + kGap;
        rowH = std::max(rowH, h);
    }
    // The separating rule lies midway in the gap under the last row; with no entries y still moves
    // by the heading and one gap.
    y += rowH + kGap;
    if (page)
        for (int i = kGap; i < kPageW - kGap; ++i) page->at(i, y - kGap / 2) = kRule;
    return y;
}

}  // namespace

Image drawContactSheet(const Image& sheet, const Image& icon) {
    std::vector<ContactEntry> small, wide, large, marks;
    for (const FacilitySprite& f : facilities()) {
        // Sprites sit on a grid of 30-pixel squares; two rows send a facility to the four-square
        // section whatever its columns, otherwise two columns send it to the two-square one.
        ContactEntry e{crop(sheet, f.col * 30, f.row * 30, f.cols * 30, f.rows * 30), f.label};
        (f.rows == 2 ? large : f.cols == 2 ? wide : small).push_back(std::move(e));
    }
    marks.push_back({crop(sheet, 30, 0, 30, 15), "WALKING FIGURES, AND PART"});
    marks.push_back({crop(sheet, 30, 15, 30, 15), "WALKING FIGURES, OR PART"});
    // The AND half lies at (30, 0) and the OR half just below it at (30, 15).
    marks.push_back({masked(sheet, 30, 0, 30, 15, 30, 15, kMapGreen), "WALKING FIGURES AS SHOWN ON THE MAP"});
    marks.push_back({crop(sheet, 60, 450, 30, 30), "SPANNER, AND PART"});
    marks.push_back({crop(sheet, 90, 450, 30, 30), "SPANNER, OR PART"});
    marks.push_back({masked(sheet, 60, 450, 90, 450, 30, 30, kMapGreen), "SPANNER AS SHOWN ON THE MAP"});
    marks.push_back({crop(sheet, 120, 450, 30, 30), "FACE, CALM"});
    const char* moods[] = {"LAUGHING", "DELIGHTED", "DISAPPOINTED", "IN TEARS"};
    for (int v = 0; v < 4; ++v)
        marks.push_back({crop(sheet, 150 + 15 * (v % 2), 450 + 15 * (v / 2), 15, 15),
                         std::string("FACE PART: ") + moods[v]});
    for (int v = 0; v < 4; ++v) {
        // The game pastes the part's eyes and mouth over the face's own.
        Image face = crop(sheet, 120, 450, 30, 30);
        int px = 150 + 15 * (v % 2), py = 450 + 15 * (v / 2);
        // The part's first 7 rows go to rows 9 to 15 of the face, and its next 8 rows go to rows
        // 20 to 27, both at column 8 and 14 pixels wide.
        for (int j = 0; j < 7; ++j)
            for (int i = 0; i < 14; ++i) face.at(8 + i, 9 + j) = sheet.at(px + i, py + j);
        for (int j = 0; j < 8; ++j)
            for (int i = 0; i < 14; ++i) face.at(8 + i, 20 + j) = sheet.at(px + i, py + 7 + j);
        marks.push_back({std::move(face), std::string("FACE: ") + moods[v]});
    }
    marks.push_back({crop(sheet, 0, 0, 30, 15), "GROUND TEXTURE"});
    marks.push_back({crop(sheet, 0, 15, 30, 15), "FRAME TEXTURE"});
    marks.push_back({crop(sheet, 60, 15, 30, 15), "BUTTON TEXTURE"});
    marks.push_back({crop(sheet, 60, 0, 30, 15), "GATE"});
    marks.push_back({icon, "WINDOW ICON"});
    marks.push_back({halved(icon), "WINDOW ICON AT 16 PIXELS"});

    // Measure first, then draw on a page of the right height.
    struct Section {
        // The sections hold references, which stay valid because the vectors live until the
        // function returns.
        const char* heading;
        const std::vector<ContactEntry>& entries;
    };
    const Section sections[] = {{"FACILITIES, ONE SQUARE", small},
                                {"FACILITIES, TWO SQUARES", wide},
                                {"FACILITIES, FOUR SQUARES", large},
                                {"FIGURES, MARKS, FACE AND TEXTURES", marks}};
    // Both passes start at kGap and go through the same sections in the same order, so the drawn
    // page ends exactly at the measured height.
    int height = kGap;
    for (const Section& s : sections) height = placeSection(nullptr, height, s.heading, s.entries);
    Image page(kPageW, height, kPage);
    int y = kGap;
    for (const Section& s : sections) y = placeSection(&page, y, s.heading, s.entries);
    return page;
}

}  // namespace spritegen
