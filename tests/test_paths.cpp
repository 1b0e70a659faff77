// The build's paths for the tests (see test_paths.h), given by tests/CMakeLists.txt to this file alone.
#include "test_paths.h"

namespace testpaths {

const std::string& sourceDir() {
    static const std::string path = MIRANDEL_SOURCE_DIR;
    return path;
}

const std::string& testDataDir() {
    static const std::string path = MIRANDEL_TEST_DATA;
    return path;
}

const std::string& mediaDir() {
    static const std::string path = MIRANDEL_MEDIA_DIR;
    return path;
}

const std::string& replayBin() {
    static const std::string path = MIRANDEL_REPLAY_BIN;
    return path;
}

}  // namespace testpaths
