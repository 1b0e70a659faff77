// Where the tests find the source tree, their data, the shipped music and the replay driver. The build's
// absolute paths are compiled into test_paths.cpp alone, so that every other test compiles to the same
// object in any clone and the compiler cache can share it.
#pragma once

#include <string>

namespace testpaths {

const std::string& sourceDir();    // the repository's root
const std::string& testDataDir();  // tests/data
const std::string& mediaDir();     // assets/media
const std::string& replayBin();    // the mirandel-replay program of this build

}  // namespace testpaths
