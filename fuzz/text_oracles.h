// What every message catalog, glyph table and glyph store given to the game must satisfy, shared by their
// fuzz targets and the tests that replay the corpus: a reader refuses the input or takes it whole (a store:
// each glyph it gives), and what it takes can be shown as it stands. Each check returns an empty text when
// the input was handled soundly, otherwise what went wrong.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "frontends/common/glyph_store.h"
#include "frontends/common/glyph_table.h"
#include "state/text.h"
#include "ui/message_catalog.h"

namespace mirandel::fuzz {

// Valid UTF-8 in its shortest form, of characters the panels can draw (the line end the only control).
inline bool showableText(std::string_view s) {
    try {
        const std::u32string cps = decodeUtf8(s);
        if (encodeUtf8(cps) != s) return false;
        for (char32_t c : cps)
            if ((c < 0x20 && c != '\n') || (c >= 0x7F && c <= 0x9F) || (c >= 0xD800 && c <= 0xDFFF) ||
                c > 0x10FFFF)
                return false;
        return true;
    } catch (const EncodingError&) {
        return false;
    }
}

inline std::string checkMessageCatalogInput(std::string_view bytes) {
    const std::optional<MessageCatalog> c = MessageCatalog::parse(std::string(bytes));
    if (!c) return {};
    for (std::size_t i = 0; i < c->size(); ++i) {
        const std::string_view id = c->original(i), text = c->translation(i);
        if (id.empty() || text.empty()) return "an empty message id or translation";
        if (i > 0 && !(c->original(i - 1) < id)) return "message ids out of order, or one twice";
        if (!showableText(id) || !showableText(text)) return "a text that cannot be shown as it stands";
        if (c->find(id) != text) return "a message id that does not find its own translation";
    }
    return {};
}

// A glyph as text painting walks it: its coverage its box, its ink runs inside it.
inline std::string checkGlyphShape(const Glyph& g) {
    if (g.w < 0 || g.h < 0 || g.coverage.size() != std::size_t(g.w) * std::size_t(g.h))
        return "a glyph whose coverage is not its box";
    if ((g.w == 0) != (g.h == 0)) return "a glyph with one side of zero";
    for (const Glyph::InkRun& r : g.runs)
        if (r.row >= g.h || r.col + r.length > g.w || r.length == 0) return "ink outside its glyph";
    return {};
}

// Every scale the page draws at: a table taken at one must give every glyph its index names, each inside its
// own box.
inline std::string checkGlyphTableInput(std::string_view bytes) {
    for (int scale = 1; scale <= 3; ++scale) {
        std::optional<TableFont> font;
        try {
            font.emplace(std::string(bytes), scale);
        } catch (const std::runtime_error&) {
            continue;
        }
        if (!font->hasSize(Font::kSmallPixels * scale)) return "a table without the small text's size";
        for (const TableFont::GlyphKey& k : font->glyphKeys()) {
            if (std::string problem = checkGlyphShape(font->glyph(k.c, k.pixelSize, k.weight));
                !problem.empty())
                return problem;
        }
    }
    return {};
}

// The identity of the corpus's stores: a store of any other identity is refused before its index is read.
inline constexpr std::string_view kFuzzStoreIdentity = "fuzz\n";

// The window's glyph store, as read from the cache folder: every glyph its index names that it gives is one
// that can be painted.
inline std::string checkGlyphStoreInput(std::string_view bytes) {
    const int fd = memfd_create("glyphs", MFD_CLOEXEC);
    if (fd < 0) return "no memory file to read the store from";
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n <= 0) {
            ::close(fd);
            return "the store could not be written to a memory file";
        }
        at += static_cast<std::size_t>(n);
    }
    const GlyphStore store = GlyphStore::open(fd, kFuzzStoreIdentity);
    ::close(fd);
    for (std::uint64_t key : store.keys()) {
        Glyph g;
        if (!store.take(key, g)) continue;
        if (std::string problem = checkGlyphShape(g); !problem.empty()) return problem;
    }
    return {};
}

}  // namespace mirandel::fuzz
