// Reading a GNU .mo catalog: a 28-byte header (magic, revision, count, the offsets of the tables of
// originals and translations), then per table `count` pairs of (length, offset) of NUL-terminated strings.
// The whole file is checked once, here: every table and string inside the file, the header's charset
// UTF-8, every string valid UTF-8 without control characters but the line end. The file's own hash table
// is not used: the originals are sorted once at load and found by a binary search, which trusts no ordering
// or hashing the file claims. What passes can be shown as it is by every front end.
#include "ui/message_catalog.h"

#include <algorithm>

#include "save/file_io.h"

namespace mirandel {

namespace {

constexpr std::uint32_t kMagic = 0x950412deu;
constexpr std::size_t kHeaderSize = 28;

std::uint32_t word(std::string_view b, std::uint64_t at, bool swapped) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t byte =
            static_cast<unsigned char>(b[static_cast<std::size_t>(at) + (swapped ? 3 - i : i)]);
        v |= byte << (8 * i);
    }
    return v;
}

// Well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF) whose only control
// character is the line end. A text drawn on a panel has no use for the others, and a catalog that holds
// them was not written by msgfmt from our .po files.
bool isShowableUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\n') || c == 0x7F) return false;
            ++i;
            continue;
        }
        std::size_t n;
        char32_t cp, least;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1, cp = c & 0x1F, least = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2, cp = c & 0x0F, least = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3, cp = c & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (s.size() - i <= n) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        // C1 controls are control characters too.
        if (cp >= 0x80 && cp <= 0x9F) return false;
        i += n + 1;
    }
    return true;
}

// A string of the file: a plain one, or a plural entry's forms parted by NULs; each form must be showable.
bool isShowableEntry(std::string_view s) {
    std::size_t from = 0;
    while (true) {
        const std::size_t nul = s.find('\0', from);
        if (!isShowableUtf8(s.substr(from, nul == std::string_view::npos ? s.npos : nul - from)))
            return false;
        if (nul == std::string_view::npos) return true;
        from = nul + 1;
    }
}

// The header (the translation of msgid "") names the catalog's character set on its Content-Type line;
// only UTF-8 is shown as it stands, anything else would need converting, which the game does not do.
bool declaresUtf8(std::string_view header) {
    for (std::size_t from = 0; from < header.size();) {
        const std::size_t end = std::min(header.find('\n', from), header.size());
        const std::string_view line = header.substr(from, end - from);
        if (line.substr(0, 13) == "Content-Type:") {
            const std::size_t at = line.find("charset=");
            if (at == std::string_view::npos) return false;
            std::string_view value = line.substr(at + 8);
            value = value.substr(0, std::min(value.find_first_of("; \t"), value.size()));
            std::string lower(value);
            for (char& ch : lower)
                if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
            return lower == "utf-8";
        }
        from = end + 1;
    }
    return false;
}

}  // namespace

std::optional<MessageCatalog> MessageCatalog::load(const std::filesystem::path& file) {
    FileBytes read = readSmallFile(file, kMaxBytes);
    if (read.error != ReadError::kNone) return std::nullopt;
    return parse(std::move(read.bytes));
}

std::optional<MessageCatalog> MessageCatalog::parse(std::string fileBytes) {
    const std::string_view b = fileBytes;
    const std::uint64_t size = b.size();
    if (size < kHeaderSize || size > kMaxBytes) return std::nullopt;
    bool swapped;
    if (word(b, 0, false) == kMagic)
        swapped = false;
    else if (word(b, 0, true) == kMagic)
        swapped = true;
    else
        return std::nullopt;
    // Revision 0 is what msgfmt writes for our catalogs; 1 adds system-dependent strings, which we have
    // no use for and which would be more tables to trust.
    if (word(b, 4, swapped) != 0) return std::nullopt;
    const std::uint64_t count = word(b, 8, swapped);
    const std::uint64_t originals = word(b, 12, swapped);
    const std::uint64_t translations = word(b, 16, swapped);
    // The tables stand where msgfmt puts them, one after the other behind the header: a count or an
    // offset changed by damage would otherwise still read, as part of the catalog.
    if (originals != kHeaderSize || translations != originals + 8 * count || translations + 8 * count > size)
        return std::nullopt;

    // A string lies inside the file with its NUL after it; a plural entry holds more strings after the
    // first NUL, of which the singular (up to that NUL) is what is looked up and shown.
    auto span = [&](std::uint64_t table, std::uint64_t i) -> std::optional<Span> {
        const std::uint64_t length = word(b, table + 8 * i, swapped);
        const std::uint64_t offset = word(b, table + 8 * i + 4, swapped);
        if (offset + length >= size || b[static_cast<std::size_t>(offset + length)] != '\0')
            return std::nullopt;
        const std::string_view whole =
            b.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
        if (!isShowableEntry(whole)) return std::nullopt;
        const std::size_t nul = whole.find('\0');
        const std::uint64_t shown = nul == std::string_view::npos ? length : nul;
        return Span{static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(shown)};
    };

    MessageCatalog catalog;
    catalog.entries.reserve(static_cast<std::size_t>(count));
    bool utf8 = false;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::optional<Span> original = span(originals, i), translation = span(translations, i);
        if (!original || !translation) return std::nullopt;
        if (original->length == 0) {
            // The header; a second one, or one without a word of its charset, is not msgfmt's work.
            if (utf8) return std::nullopt;
            utf8 = declaresUtf8(b.substr(translation->offset, translation->length));
            if (!utf8) return std::nullopt;
            continue;
        }
        if (translation->length == 0) return std::nullopt;
        catalog.entries.push_back({*original, *translation});
    }
    if (!utf8) return std::nullopt;
    catalog.bytes = std::move(fileBytes);
    std::sort(catalog.entries.begin(), catalog.entries.end(), [&](const Entry& x, const Entry& y) {
        return catalog.text(x.original) < catalog.text(y.original);
    });
    // One message id, one answer: a catalog that translates an id twice says two things at once.
    const auto twice = std::adjacent_find(
        catalog.entries.begin(), catalog.entries.end(),
        [&](const Entry& x, const Entry& y) { return catalog.text(x.original) == catalog.text(y.original); });
    if (twice != catalog.entries.end()) return std::nullopt;
    return catalog;
}

std::optional<std::string_view> MessageCatalog::find(std::string_view msgid) const {
    const auto it =
        std::lower_bound(entries.begin(), entries.end(), msgid,
                         [&](const Entry& e, std::string_view key) { return text(e.original) < key; });
    if (it == entries.end() || text(it->original) != msgid) return std::nullopt;
    return text(it->translation);
}

}  // namespace mirandel
