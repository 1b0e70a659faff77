// The game's own reader of compiled message catalogs (the browser page's tr()): it answers as gettext does
// from a sound catalog in either byte order, and refuses a damaged one whole instead of reading outside it.
#include "ui/message_catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../test_paths.h"
#include "temp_dir.h"
#include "ui/translate.h"

using namespace mirandel;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The header msgfmt writes first, a plural entry and plain ones, deliberately not in sorted order.
const Entries kEntries = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"自由作成", "Free play"},
    {"破産！", "Bust!"},
    {std::string("来場者\0来場者たち", 16), std::string("visitor\0visitors", 16)},
    {"戻る", "Back"},
};

// Where the first entry's table rows and strings are, for the damage cases.
constexpr std::size_t kOriginalsAt = 28;
constexpr std::size_t kTranslationsAt = kOriginalsAt + 8 * 5;

void put(std::string& out, std::size_t at, std::uint32_t v, bool big) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>(v >> (8 * (big ? 3 - i : i)));
}

// A .mo file as msgfmt lays it out: header, the originals' rows, the translations' rows, the strings.
std::string moFile(const Entries& entries, bool big = false) {
    const std::size_t n = entries.size();
    std::string out(28 + 16 * n, '\0');
    put(out, 0, 0x950412deu, big);
    put(out, 8, static_cast<std::uint32_t>(n), big);
    put(out, 12, kOriginalsAt, big);
    put(out, 16, static_cast<std::uint32_t>(kOriginalsAt + 8 * n), big);
    put(out, 24, static_cast<std::uint32_t>(out.size()), big);  // no hash table
    for (int table = 0; table < 2; ++table)
        for (std::size_t i = 0; i < n; ++i) {
            const std::string& s = table == 0 ? entries[i].first : entries[i].second;
            const std::size_t row = kOriginalsAt + 8 * (table * n + i);
            put(out, row, static_cast<std::uint32_t>(s.size()), big);
            put(out, row + 4, static_cast<std::uint32_t>(out.size()), big);
            out += s;
            out += '\0';
        }
    return out;
}

TEST(MessageCatalog, answersFromASoundCatalogInEitherByteOrder) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        const std::optional<MessageCatalog> c = MessageCatalog::parse(moFile(kEntries, big));
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(c->size(), 4u);  // all but the header
        EXPECT_EQ(c->find("自由作成"), "Free play");
        EXPECT_EQ(c->find("破産！"), "Bust!");
        EXPECT_EQ(c->find("戻る"), "Back");
        EXPECT_EQ(c->find("来場者"), "visitor");  // a plural entry answers with its singular
        EXPECT_FALSE(c->find("").has_value());
        EXPECT_FALSE(c->find("自由").has_value());
        EXPECT_FALSE(c->find("自由作成 ").has_value());
        EXPECT_FALSE(c->find("ない").has_value());
    }
}

TEST(MessageCatalog, refusesADamagedCatalogWhole) {
    const std::string good = moFile(kEntries);
    const std::size_t lastString = good.size() - std::string("Back").size() - 1;
    struct Case {
        const char* what;
        std::string bytes;
    };
    auto with = [&](std::size_t at, std::uint32_t v) {
        std::string b = good;
        put(b, at, v, false);
        return b;
    };
    std::vector<Case> cases = {
        {"empty", ""},
        {"cut inside the header", good.substr(0, 20)},
        {"cut inside the tables", good.substr(0, kTranslationsAt + 12)},
        {"cut inside the last string", good.substr(0, good.size() - 3)},
        {"cut before the last NUL", good.substr(0, good.size() - 1)},
        {"wrong magic", with(0, 0x950412dfu)},
        {"a later major revision", with(4, 0x00020000u)},
        {"more entries than the file holds", with(8, static_cast<std::uint32_t>(good.size() / 8))},
        {"an entry count that overflows 32 bits", with(8, 0xFFFFFFFFu)},
        {"the originals' table past the end", with(12, static_cast<std::uint32_t>(good.size()))},
        {"the translations' table past the end", with(16, 0xFFFFFFF0u)},
        {"a string's offset past the end",
         with(kTranslationsAt + 12, static_cast<std::uint32_t>(good.size()))},
        {"a string's offset far past the end", with(kOriginalsAt + 4, 0xFFFFFFFFu)},
        {"a string's length past the end", with(kTranslationsAt + 8 * 4, 0xFFFFFFFFu)},
        {"a string's length one too long", with(kTranslationsAt + 8 * 4, 5)},
    };
    std::string noNul = good;
    noNul[lastString + 4] = 'x';
    cases.push_back({"a string without its NUL", noNul});
    for (const Case& c : cases) EXPECT_FALSE(MessageCatalog::parse(c.bytes).has_value()) << c.what;
    // Every cut of a sound catalog is refused, never read past.
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_FALSE(MessageCatalog::parse(good.substr(0, size)).has_value()) << "cut at " << size;
}

// The shipped English catalog as msgfmt compiles it reads whole, and tr() answers from it until the catalog
// is put away again.
TEST(MessageCatalog, readsTheEnglishCatalogForTr) {
    mirandel::testing::TempDir dir;
    const std::string mo = (dir.path() / "en.mo").string();
    const std::string command = "msgfmt -o '" + mo + "' '" + testpaths::sourceDir() + "/po/en.po'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(mo, std::ios::binary);
    std::optional<MessageCatalog> c =
        MessageCatalog::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(c.has_value());
    EXPECT_GT(c->size(), 400u);
    useMessageCatalog(std::make_shared<const MessageCatalog>(std::move(*c)));
    EXPECT_EQ(tr("破産！"), "Bust!");
    EXPECT_EQ(tr("no such text"), "no such text");
    useMessageCatalog(nullptr);
    EXPECT_EQ(tr("破産！"), "破産！");
}

}  // namespace
