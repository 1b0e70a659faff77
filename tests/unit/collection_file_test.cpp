// The collection index: its count and names, how each name is cut out, and the ways it fails to read.
#include "save/collection_file.h"

#include <gtest/gtest.h>

#include "state/text.h"
#include "temp_dir.h"

using namespace mirandel;
using namespace mirandel::testing;

TEST(CollectionIndex, ReadsTheCountAndCutsTheNamesEightCharactersEach) {
    const std::string names = "スタート    ミランデル－５ 3";
    // An index is the count, a comma, the quoted names in CP932 and a CRLF. Name i is characters
    // 8(i-1)+1 to 8i, so スタート with four spaces is the first name.
    const CollectionReadResult r = decodeCollectionIndex("3," + toCp932("\"" + names + "\"") + "\r\n");
    ASSERT_TRUE(r.index) << r.failure.describe();
    EXPECT_EQ(r.index->count, 3);
    EXPECT_EQ(r.index->names, names);
    EXPECT_EQ(r.index->name(1), "スタート    ");
    EXPECT_EQ(r.index->name(2), "ミランデル－５ ");
    EXPECT_EQ(r.index->name(3), "3");  // the text runs out
    EXPECT_EQ(r.index->name(4), "");
    EXPECT_EQ(r.index->name(0), "");
}

TEST(CollectionIndex, DamagedIndexesFail) {
    struct Case {
        const char* name;
        std::string bytes;
        ReadError error;
    };
    // A count must fit in a byte, 0 to 255, so 256 and -1 are out of range; an empty file and one
    // without names are both truncated.
    const Case cases[] = {
        {"empty", "", ReadError::kTruncated},
        {"no names", "2\r\n", ReadError::kTruncated},
        {"a count beyond a byte", "256,\"\"", ReadError::kOutOfRange},
        {"a negative count", "-1,\"\"", ReadError::kOutOfRange},
        {"a letter for the count", "x,\"\"", ReadError::kNotANumber},
        {"names without quotes", "1,names", ReadError::kNotText},
        {"an unterminated quote", "1,\"names", ReadError::kUnterminatedQuote},
        {"names that are not CP932", "1,\"\x81\"", ReadError::kBadEncoding},
    };
    for (const Case& c : cases) {
        const CollectionReadResult r = decodeCollectionIndex(c.bytes);
        EXPECT_FALSE(r.index) << c.name;
        EXPECT_EQ(r.failure.kind, c.error) << c.name;
    }
    TempDir dir;
    // An absent file is kMissing, kept apart from the kTruncated of an empty one.
    EXPECT_EQ(readCollectionIndex(collectionIndexPath(dir.path())).failure.kind, ReadError::kMissing);
}

TEST(CollectionIndex, WritesOneLineThatReadsBack) {
    TempDir dir;
    // The test makes the DATA folder itself, since the index path points into it.
    std::filesystem::create_directory(dir / "DATA");
    const CollectionIndex index{2, "ア       イ       "};
    ASSERT_TRUE(writeCollectionIndex(collectionIndexPath(dir.path()), index));
    EXPECT_EQ(readBytes(dir / "DATA" / "Z0.DAT"), "2," + toCp932("\"ア       イ       \"") + "\r\n");
    const CollectionReadResult r = readCollectionIndex(collectionIndexPath(dir.path()));
    ASSERT_TRUE(r.index);
    EXPECT_EQ(*r.index, index);
    // Park n of the collection sits beside the index as Z<n>.DAT, while Z0.DAT holds the index.
    EXPECT_EQ(collectionParkPath(dir.path(), 12), dir / "DATA" / "Z12.DAT");
    // These names cannot be encoded, and the encoder gives a false result instead of bytes.
    EXPECT_FALSE(encodeCollectionIndex({1, "\xF0\x9F\x98\x80"}));
}
