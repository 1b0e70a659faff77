// The characters the page's glyph tables must hold, gathered from the game's sources, catalogs and data
// files at build time (see glyphCharactersOf in glyph_table.h).
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

#include "frontends/common/glyph_table.h"
#include "state/text.h"
#include "ui/draw.h"

namespace mirandel {

namespace {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void addChars(std::set<char32_t>& to, const std::string& utf8) {
    try {
        for (char32_t c : decodeUtf8(utf8))
            if (c >= 0x20) to.insert(c);
    } catch (const EncodingError&) {
    }
}

// A C or catalog string literal's text: the escapes the game's texts use, others kept as written.
std::string unescape(const std::string& literal) {
    std::string out;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] != '\\' || i + 1 == literal.size()) {
            out += literal[i];
            continue;
        }
        const char c = literal[++i];
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return out;
}

// Each message id of a catalog with its translation (entries of one line or of continued lines).
void readCatalog(const std::string& text, std::multimap<std::string, std::string>& translations) {
    // \x22 is the quotation mark, written so that the patterns hold no string of their own.
    static const std::regex piece(R"(^\s*\x22((?:[^\x22\\]|\\.)*)\x22\s*$)");
    static const std::regex start(R"(^(msgid|msgstr)\s+\x22((?:[^\x22\\]|\\.)*)\x22\s*$)");
    std::string id, str, *current = nullptr;
    auto finish = [&] {
        if (!id.empty() && !str.empty()) translations.emplace(id, str);
        id.clear();
        str.clear();
    };
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_match(line, m, start)) {
            if (m[1] == "msgid") {
                finish();
                current = &id;
            } else {
                current = &str;
            }
            *current = unescape(m[2].str());
        } else if (current && std::regex_match(line, m, piece)) {
            *current += unescape(m[1].str());
        } else {
            current = nullptr;
        }
    }
    finish();
}

// A source: every string literal counts for the small sizes; one printed while a larger size is set
// (setFontSize(surface, points) until the next setFontSize) also for that size, with its translations.
void scanSource(const std::string& text, const std::multimap<std::string, std::string>& translations,
                GlyphCharacters& chars) {
    static const std::regex setSize(R"(setFontSize\([^,()]+,\s*(\d+)\))");
    static const std::regex literal(R"(\x22((?:[^\x22\\]|\\.)*)\x22)");
    int px = Font::kSmallPixels;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, setSize)) px = pointsToPixels(std::stoi(m[1].str()));
        for (auto it = std::sregex_iterator(line.begin(), line.end(), literal); it != std::sregex_iterator();
             ++it) {
            const std::string s = unescape((*it)[1].str());
            addChars(chars.all, s);
            if (px <= GlyphCharacters::kAllCharactersUpTo) continue;
            addChars(chars.bySize[px], s);
            const auto [from, to] = translations.equal_range(s);
            for (auto t = from; t != to; ++t) addChars(chars.bySize[px], t->second);
        }
    }
}

}  // namespace

GlyphCharacters glyphCharactersOf(const std::vector<std::filesystem::path>& files) {
    GlyphCharacters chars;
    for (char32_t c = 0x20; c < 0x7F; ++c) chars.all.insert(c);
    std::multimap<std::string, std::string> translations;
    for (const auto& p : files)
        if (p.extension() == ".po") readCatalog(readFile(p), translations);
    for (const auto& p : files) {
        const std::string text = readFile(p);
        const std::string ext = p.extension().string();
        if (ext == ".DAT" || ext == ".dat") {
            try {
                addChars(chars.all, fromCp932(text));
            } catch (const EncodingError&) {
            }
        } else if (ext == ".po") {
            addChars(chars.all, text);
        } else {
            scanSource(text, translations, chars);
        }
    }
    return chars;
}

}  // namespace mirandel
