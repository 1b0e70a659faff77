// Reading a GNU .mo catalog: a 28-byte header (magic, revision, count, the offsets of the tables of
// originals and translations), then per table `count` pairs of (length, offset) of NUL-terminated strings.
// The file's own hash table is not used: the originals are sorted once at load and found by a binary
// search, which trusts no ordering or hashing the file claims.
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

}  // namespace

std::optional<MessageCatalog> MessageCatalog::load(const std::filesystem::path& file) {
    FileBytes read = readSmallFile(file, kMaxBytes);
    if (read.error != ReadError::kNone) return std::nullopt;
    return parse(std::move(read.bytes));
}

std::optional<MessageCatalog> MessageCatalog::parse(std::string fileBytes) {
    const std::string_view b = fileBytes;
    const std::uint64_t size = b.size();
    if (size < kHeaderSize || size > 0xFFFFFFFFu) return std::nullopt;
    bool swapped;
    if (word(b, 0, false) == kMagic)
        swapped = false;
    else if (word(b, 0, true) == kMagic)
        swapped = true;
    else
        return std::nullopt;
    // Major revisions 0 and 1 share the layout read here; a later one may not.
    if ((word(b, 4, swapped) >> 16) > 1) return std::nullopt;
    const std::uint64_t count = word(b, 8, swapped);
    const std::uint64_t originals = word(b, 12, swapped);
    const std::uint64_t translations = word(b, 16, swapped);
    if (originals + 8 * count > size || translations + 8 * count > size) return std::nullopt;

    // A string lies inside the file with its NUL after it; a plural entry holds more strings after the
    // first NUL, of which the singular (up to that NUL) is what is looked up and shown.
    auto span = [&](std::uint64_t table, std::uint64_t i) -> std::optional<Span> {
        const std::uint64_t length = word(b, table + 8 * i, swapped);
        const std::uint64_t offset = word(b, table + 8 * i + 4, swapped);
        if (offset + length >= size || b[static_cast<std::size_t>(offset + length)] != '\0')
            return std::nullopt;
        const std::size_t nul =
            b.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length)).find('\0');
        const std::uint64_t shown = nul == std::string_view::npos ? length : nul;
        return Span{static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(shown)};
    };

    MessageCatalog catalog;
    catalog.entries.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::optional<Span> original = span(originals, i), translation = span(translations, i);
        if (!original || !translation) return std::nullopt;
        if (original->length == 0 || translation->length == 0) continue;
        catalog.entries.push_back({*original, *translation});
    }
    catalog.bytes = std::move(fileBytes);
    std::stable_sort(catalog.entries.begin(), catalog.entries.end(), [&](const Entry& x, const Entry& y) {
        return catalog.text(x.original) < catalog.text(y.original);
    });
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
