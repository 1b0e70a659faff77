// The game's own reader of compiled message catalogs (the browser page's tr()): it answers as gettext does
// from a sound catalog in either byte order, and refuses a damaged one whole instead of reading outside it.
#include "ui/message_catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../test_paths.h"
#include "temp_dir.h"
#include "text_oracles.h"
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

// What a catalog that passes must hold: every message id of kEntries translated as written, so that no
// damage can leave a game half in one language and half in the other.
void expectWhole(const std::optional<MessageCatalog>& c, const char* what) {
    ASSERT_TRUE(c.has_value()) << what;
    EXPECT_EQ(c->size(), 4u) << what;
    for (const auto& [id, text] : kEntries) {
        if (id.empty()) continue;
        const std::string singular = id.substr(0, id.find('\0')), shown = text.substr(0, text.find('\0'));
        EXPECT_EQ(c->find(singular), shown) << what << ": " << singular;
    }
}

// The cases that crashed or hung the C library's gettext, and damage its hash table alone: the game never
// reads the hash table, so a catalog whose strings are sound reads whole whatever the table holds.
TEST(MessageCatalog, ReadsWholeWhateverTheHashTableHolds) {
    const std::string good = moFile(kEntries);
    const auto withHash = [&](std::uint32_t slots, std::uint32_t at, std::string table) {
        std::string b = good + table;
        put(b, 20, slots, false);
        put(b, 24, at, false);
        return b;
    };
    std::string full, halfZero;
    for (std::uint32_t i = 0; i < 7; ++i) {
        full += std::string(4, '\0');
        put(full, full.size() - 4, 1 + i % 5, false);  // every slot taken: gettext's lookup never ends
        halfZero += std::string(4, '\0');
        put(halfZero, halfZero.size() - 4, i < 4 ? 0 : 1 + i % 5, false);
    }
    const auto at = static_cast<std::uint32_t>(good.size());
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a hash table far outside the file", withHash(5, 0xFFFFFF00u, "")},
        {"a hash table running past the end", withHash(1000, at, full)},
        {"a full hash table without an empty slot", withHash(7, at, full)},
        {"a hash table half zeroed", withHash(7, at, halfZero)},
        {"a hash table pointing past the entries", withHash(1, at, std::string("\xff\xff\xff\x7f", 4))},
    };
    for (const auto& c : cases) expectWhole(MessageCatalog::parse(c.bytes), c.what);
}

// Sound tables but strings the game could not show as they stand, or a catalog msgfmt would not write from
// our .po files: refused whole, so the game is Japanese.
TEST(MessageCatalog, RefusesTextsItCannotShowAndCatalogsMsgfmtWouldNotWrite) {
    const auto withTranslation = [](const std::string& bust) {
        Entries e = kEntries;
        e[2].second = bust;
        return moFile(e);
    };
    const auto withHeader = [](const std::string& header) {
        Entries e = kEntries;
        e[0].second = header;
        return moFile(e);
    };
    std::string emptyCatalog(48, '\0');  // no strings, and a hash table outside the file
    put(emptyCatalog, 0, 0x950412deu, false);
    put(emptyCatalog, 12, 28, false);
    put(emptyCatalog, 16, 28, false);
    put(emptyCatalog, 20, 5, false);
    put(emptyCatalog, 24, 0x10000, false);
    std::string revisionOne = moFile(kEntries);
    put(revisionOne, 4, 1, false);  // system-dependent tables, here pointing nowhere
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no strings at all", emptyCatalog},
        {"revision 1", revisionOne},
        {"a translation that is not UTF-8", withTranslation("Bust\xff!")},
        {"a cut UTF-8 sequence", withTranslation("Bust\xe7\xa0")},
        {"an overlong form", withTranslation("Bust\xc0\xa1")},
        {"a surrogate", withTranslation("Bust\xed\xa0\x80")},
        {"past U+10FFFF", withTranslation("Bust\xf4\x90\x80\x80")},
        {"an escape character", withTranslation("Bust\x1b[2J!")},
        {"a tab", withTranslation("Bust\t!")},
        {"a carriage return", withTranslation("Bust!\r")},
        {"a C1 control", withTranslation("Bust\xc2\x85")},
        {"an empty translation", withTranslation("")},
        {"a message context's separator", moFile({kEntries[0], {"ctx\x04破産！", "Bust!"}})},
        {"charset=ISO-8859-1", withHeader("Content-Type: text/plain; charset=ISO-8859-1\n")},
        {"no charset", withHeader("Content-Type: text/plain\n")},
        {"no Content-Type", withHeader("Project-Id-Version: mirandel\n")},
        {"no header", moFile({kEntries[1], kEntries[2]})},
        {"two headers", moFile({kEntries[0], kEntries[1], kEntries[0]})},
        {"an id translated twice", moFile({kEntries[0], kEntries[1], {"自由作成", "Free build"}})},
        {"a count that leaves entries out",
         [] {
             std::string b = moFile(kEntries);
             put(b, 8, 3, false);
             return b;
         }()},
    };
    for (const auto& c : cases) EXPECT_FALSE(MessageCatalog::parse(c.bytes).has_value()) << c.what;
    // The charset is read in any letter case and before other parameters.
    expectWhole(MessageCatalog::parse(
                    withHeader("MIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8; x=y\n")),
                "charset=utf-8 in small letters");
    expectWhole(MessageCatalog::parse(withTranslation("Bust!")), "the same catalog sound");
}

// Catalogs damaged at random, as a cut download or a bad disk would: each is refused or read whole, with
// every message id it held found and every text showable (fuzz/text_oracles.h), never read past its end.
// The kept inputs that crashed or hung the C library's gettext are among the fuzz corpus.
TEST(MessageCatalog, RandomDamageIsRefusedOrReadWhole) {
    mirandel::testing::TempDir dir;
    const std::string mo = (dir.path() / "en.mo").string();
    const std::string command = "msgfmt -o '" + mo + "' '" + testpaths::sourceDir() + "/po/en.po'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string good = mirandel::testing::readBytes(mo);
    const std::optional<MessageCatalog> sound = MessageCatalog::parse(good);
    ASSERT_TRUE(sound.has_value());
    std::uint64_t seed = 0x6d6972616e64656cULL;
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(seed >> 33);
    };
    int accepted = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string bytes = good;
        // Most damage where the tables are, some anywhere.
        const std::size_t tables = 28 + 16 * sound->size() + 64;
        for (std::uint32_t k = 0, n = 1 + next() % 4; k < n; ++k) {
            const std::size_t at =
                next() % 3 == 0 ? next() % bytes.size() : next() % std::min(tables, bytes.size());
            bytes[at] = static_cast<char>(next() % 3 == 0 ? 0 : next());
        }
        const std::optional<MessageCatalog> c = MessageCatalog::parse(bytes);
        EXPECT_EQ(mirandel::fuzz::checkMessageCatalogInput(bytes), "") << "round " << round;
        if (!c) continue;
        ++accepted;
        EXPECT_EQ(c->size(), sound->size()) << "round " << round << ": a catalog read in part";
    }
    EXPECT_GT(accepted, 0) << "no damage was harmless: the test damages too much to show anything";
}

// The kept mutations of an English catalog that crashed the C library's gettext (SIGSEGV) or made it
// translate fewer texts, all of which the game's earlier check let through: each is refused, or read whole
// with every entry its header counts.
TEST(MessageCatalog, TheCatalogsThatCrashedGettextAreRefusedOrReadWhole) {
    int kept = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(testpaths::testDataDir()) /
                                                             "fuzz/message_catalog")) {
        if (e.path().filename().string().rfind("glibc-", 0) != 0) continue;
        ++kept;
        const std::string bytes = mirandel::testing::readBytes(e.path());
        EXPECT_EQ(mirandel::fuzz::checkMessageCatalogInput(bytes), "") << e.path().filename();
        const std::optional<MessageCatalog> c = MessageCatalog::parse(bytes);
        if (!c) continue;
        std::uint32_t count = 0;
        for (int i = 3; i >= 0; --i) count = count << 8 | static_cast<unsigned char>(bytes[8 + i]);
        EXPECT_EQ(c->size() + 1, count) << e.path().filename() << ": read in part";
    }
    EXPECT_GE(kept, 12);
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
