// Effect files as the window reads them: no larger than the game's data files, and a file that failed not
// read again until it changes, so a huge or broken S1.WAV costs one failed read instead of one per press.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "frontends/common/media_device.h"
#include "save/file_io.h"
#include "temp_dir.h"

namespace mirandel {
namespace {

namespace fs = std::filesystem;

// A file's time of change moved on, as an edit a second later would leave it.
void touchLater(const fs::path& p) {
    fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(1));
}

TEST(EffectFiles, AFailedFileIsReadOnceUntilItChanges) {
    const testing::TempDir tmp;
    const std::string wav = (tmp / "S1.WAV").string();
    struct Step {
        const char* what;
        void (*change)(const std::string& path);  // done to the file before the read, or nothing
        bool played;                              // the bytes are handed over
        int reads;                                // files opened so far
    };
    const Step steps[] = {
        {"missing: nothing to read", nullptr, false, 0},
        {"larger than any data file", [](const std::string& p) { fs::resize_file(p, kMaxDataFileBytes + 1); },
         false, 1},
        {"the same file again: not read", nullptr, false, 1},
        {"and again", nullptr, false, 1},
        {"touched, still too large: read once more", [](const std::string& p) { touchLater(p); }, false, 2},
        {"cut to the largest size allowed",
         [](const std::string& p) { fs::resize_file(p, kMaxDataFileBytes); }, true, 3},
        {"a good file is read each time it is asked for", nullptr, true, 4},
    };
    EffectFileReader reader;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.change) {
            if (!fs::exists(wav)) testing::writeBytes(wav, "");
            s.change(wav);
        }
        const std::optional<std::string> bytes = reader.read(wav);
        EXPECT_EQ(bytes.has_value(), s.played);
        if (bytes) {
            EXPECT_EQ(bytes->size(), kMaxDataFileBytes);
        }
        EXPECT_EQ(reader.reads(), s.reads);
    }
}

// Bytes that were read but could not be played (a broken WAV) are remembered just the same, and a fixed file
// put in its place is played.
TEST(EffectFiles, AFileThatCouldNotBePlayedIsNotReadAgainUntilItChanges) {
    const testing::TempDir tmp;
    const std::string wav = (tmp / "S2.WAV").string();
    testing::writeBytes(wav, "not a wave");
    EffectFileReader reader;
    ASSERT_TRUE(reader.read(wav));
    reader.markFailed(wav);
    for (int press = 0; press < 5; ++press) EXPECT_FALSE(reader.read(wav));
    EXPECT_EQ(reader.reads(), 1);
    testing::writeBytes(wav, "RIFF, mended");
    touchLater(wav);
    EXPECT_EQ(reader.read(wav), "RIFF, mended");
    EXPECT_EQ(reader.reads(), 2);
}

}  // namespace
}  // namespace mirandel
