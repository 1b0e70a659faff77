// A compiled message catalog (GNU .mo) read by the game itself, on the desktop and in the page alike: the C
// library's gettext trusts the file it reads, and a damaged catalog crashed or hung it. This reader takes
// nothing in the file on trust: a damaged catalog is refused whole, so the game shows its Japanese instead
// of a crash, a hang or half a translation.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirandel {

class MessageCatalog {
  public:
    // The catalog in a .mo file's bytes (either byte order); nothing when the magic number is wrong, the
    // revision is not 0, a table or a string (with its terminating NUL) does not lie inside the file, the
    // header does not declare charset=UTF-8 (or comes twice), a string is not UTF-8 or holds a control
    // character other than the line end, a message id is translated twice or to nothing (msgfmt leaves an
    // untranslated entry out; an empty one is a damaged length).
    static std::optional<MessageCatalog> parse(std::string bytes);
    // The catalog in a file of at most kMaxBytes; nothing when the file cannot be read or is not sound.
    static std::optional<MessageCatalog> load(const std::filesystem::path& file);
    // A catalog is a few hundred kilobytes; anything much larger is not one of ours.
    static constexpr std::size_t kMaxBytes = std::size_t(16) << 20;

    // The translation of msgid; nothing when the catalog has none. The header (msgid "") is none, as in
    // gettext.
    std::optional<std::string_view> find(std::string_view msgid) const;

    // How many translations the catalog holds, and each in the order of the message ids (i < size()).
    std::size_t size() const { return entries.size(); }
    std::string_view original(std::size_t i) const { return text(entries.at(i).original); }
    std::string_view translation(std::size_t i) const { return text(entries.at(i).translation); }

  private:
    // A string as an offset and length into the file's bytes: views would not survive a move of the
    // catalog when the bytes are few.
    struct Span {
        std::uint32_t offset = 0, length = 0;
    };
    struct Entry {
        Span original, translation;
    };
    std::string_view text(Span s) const { return std::string_view(bytes).substr(s.offset, s.length); }

    std::string bytes;
    std::vector<Entry> entries;  // sorted by the original text, for a binary search
};

}  // namespace mirandel
