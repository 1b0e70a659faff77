// Comparing a surface with a stored reference picture in the test data. Set MIRANDEL_UPDATE_PICTURES=1 to
// write the references anew after a deliberate change of the drawing (and look at them before committing).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../test_paths.h"
#include "ui/png.h"

namespace mirandel::testing {

// The picture compared pixel by pixel with <test data>/<folder>/<name>; a differing picture is kept beside
// the temporary files and named in the failure.
inline void expectPicture(const Image& picture, const std::string& folder, const std::string& name) {
    const std::filesystem::path reference = std::filesystem::path(testpaths::testDataDir()) / folder / name;
    if (std::getenv("MIRANDEL_UPDATE_PICTURES")) {
        std::filesystem::create_directories(reference.parent_path());
        ASSERT_TRUE(writePng(picture, reference.string()));
        return;
    }
    std::ifstream in(reference, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << reference;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    const Image expected = decodePng(bytes.data(), bytes.size());
    ASSERT_EQ(expected.w, picture.w);
    ASSERT_EQ(expected.h, picture.h);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < picture.px.size(); ++i) differing += picture.px[i] != expected.px[i];
    if (differing == 0) return;
    const std::filesystem::path actual = std::filesystem::temp_directory_path() / ("mirandel-actual-" + name);
    writePng(picture, actual.string());
    ADD_FAILURE() << differing << " pixels differ from " << reference << "; the picture is in " << actual;
}

}  // namespace mirandel::testing
