// Replays the fuzzers' seeds and every input they ever found through the file readers, with the same
// checks the fuzz targets make: no crash, and a clean result or a clean failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../test_paths.h"
#include "file_oracles.h"
#include "temp_dir.h"
#include "text_oracles.h"

using namespace mirandel;

TEST(FuzzCorpus, EveryKeptInputIsHandledSoundly) {
    const std::filesystem::path root = std::filesystem::path(testpaths::testDataDir()) / "fuzz";
    const struct {
        const char* reader;
        std::function<std::string(std::string_view)> check;
    } readers[] = {
        {"slot_file", fuzz::checkSlotFileInput},
        {"collection_index", fuzz::checkCollectionIndexInput},
        {"progress_file", fuzz::checkProgressFileInput},
        {"message_catalog", fuzz::checkMessageCatalogInput},
        {"glyph_table", fuzz::checkGlyphTableInput},
        {"glyph_store", fuzz::checkGlyphStoreInput},
    };
    for (const auto& r : readers) {
        int inputs = 0;
        for (const auto& e : std::filesystem::directory_iterator(root / r.reader)) {
            EXPECT_EQ(r.check(mirandel::testing::readBytes(e.path())), "") << e.path().filename();
            ++inputs;
        }
        EXPECT_GT(inputs, 0) << r.reader;
    }
}
