// The folders of src/ are layers, and a file may include only from its own folder and the folders the
// table below allows it: the platform's interfaces at the bottom, then the state, the rules, the drawing,
// the screens, the control, and the front ends on top. Only the window's front end includes SDL, and the
// rules never include a font, picture or window library.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../test_paths.h"

namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string_view folder;               // files under src/<folder>
    std::vector<std::string_view> mayUse;  // besides its own folder
};

// Bottom to top; a folder may use the folders listed for it, never one above it.
const std::vector<Layer> kLayers = {
    {"platform/", {}},
    {"state/", {"platform/"}},
    {"park/", {"platform/", "state/"}},
    {"story/", {"platform/", "state/", "park/"}},
    {"sim/", {"platform/", "state/", "park/", "story/"}},
    {"save/", {"platform/", "state/", "park/", "story/", "sim/"}},
    {"ui/", {"platform/", "state/", "park/", "story/", "sim/", "save/"}},
    {"screens/", {"platform/", "state/", "park/", "story/", "sim/", "save/", "ui/"}},
    {"control/", {"platform/", "state/", "park/", "story/", "sim/", "save/", "ui/", "screens/"}},
    {"frontends/common/", {"platform/", "state/", "park/", "story/", "sim/", "save/", "ui/", "screens/"}},
    {"frontends/replay/",
     {"platform/", "state/", "park/", "story/", "sim/", "save/", "ui/", "screens/", "control/",
      "frontends/common/"}},
    {"frontends/sdl/",
     {"platform/", "state/", "park/", "story/", "sim/", "save/", "ui/", "screens/", "control/",
      "frontends/common/"}},
    {"frontends/web/",
     {"platform/", "state/", "park/", "story/", "sim/", "save/", "ui/", "screens/", "control/",
      "frontends/common/"}},
};

// The rules' library links none of these, so no rule may include them.
const std::vector<std::string_view> kRulesFolders = {"platform/", "state/", "park/",
                                                     "story/",    "sim/",   "save/"};
const std::vector<std::string_view> kLibrariesAboveTheRules = {"SDL", "ft2build.h", "freetype/",
                                                               "fontconfig/", "png.h"};

struct Include {
    std::string file;  // relative to src/
    std::string target;
    bool angled;
};

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

const Layer* layerOf(std::string_view path) {
    const Layer* best = nullptr;
    for (const Layer& l : kLayers)
        if (startsWith(path, l.folder) && (!best || l.folder.size() > best->folder.size())) best = &l;
    return best;
}

// What is wrong with one include, or an empty text when nothing is.
std::string fault(const Include& inc) {
    const Layer* from = layerOf(inc.file);
    if (!from) return inc.file + " lies in no layer";
    const bool rules =
        std::find(kRulesFolders.begin(), kRulesFolders.end(), from->folder) != kRulesFolders.end();
    if (inc.angled) {
        if (startsWith(inc.target, "SDL") && from->folder != "frontends/sdl/")
            return inc.file + " includes <" + inc.target + ">";
        // Only the browser's front end knows it runs in a browser.
        if (startsWith(inc.target, "emscripten") && from->folder != "frontends/web/")
            return inc.file + " includes <" + inc.target + ">";
        for (std::string_view lib : kLibrariesAboveTheRules)
            if (rules && startsWith(inc.target, lib)) return inc.file + " includes <" + inc.target + ">";
        return {};
    }
    const Layer* to = layerOf(inc.target);
    if (!to) return inc.file + " includes " + inc.target + ", which lies in no layer";
    if (to == from) return {};
    if (std::find(from->mayUse.begin(), from->mayUse.end(), to->folder) != from->mayUse.end()) return {};
    return inc.file + " includes " + inc.target + " from above its layer";
}

std::vector<Include> includesOfTree(const fs::path& src) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, kInclude)) out.push_back({file, m[2].str(), m[1].str() == "<"});
    }
    return out;
}

const fs::path kSourceTree = fs::path(testpaths::sourceDir()) / "src";

TEST(Layers, NoFileIncludesFromALayerAboveIt) {
    const std::vector<Include> includes = includesOfTree(kSourceTree);
    ASSERT_GT(includes.size(), 300u) << "the source tree was not found";
    for (const Include& inc : includes) {
        const std::string f = fault(inc);
        EXPECT_TRUE(f.empty()) << f;
    }
}

// Every folder of the tree is a layer of the table, and every layer of the table holds code.
TEST(Layers, TheTableNamesEveryFolder) {
    std::set<std::string> folders;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceTree))
        if (entry.is_regular_file()) {
            const std::string file = fs::relative(entry.path(), kSourceTree).generic_string();
            EXPECT_NE(layerOf(file), nullptr) << file << " lies in no layer";
            if (const Layer* l = layerOf(file)) folders.insert(std::string(l->folder));
        }
    for (const Layer& l : kLayers)
        EXPECT_TRUE(folders.count(std::string(l.folder))) << l.folder << " is empty";
}

// An include planted in each folder from every folder above it is caught, and one from below is not.
TEST(Layers, APlantedUpwardIncludeIsCaughtInEveryFolder) {
    for (std::size_t i = 0; i < kLayers.size(); ++i) {
        const std::string file = std::string(kLayers[i].folder) + "planted.cpp";
        for (std::size_t j = 0; j < kLayers.size(); ++j) {
            const std::string target = std::string(kLayers[j].folder) + "planted.h";
            const bool below = j == i || std::find(kLayers[i].mayUse.begin(), kLayers[i].mayUse.end(),
                                                   kLayers[j].folder) != kLayers[i].mayUse.end();
            EXPECT_EQ(fault({file, target, false}).empty(), below) << file << " -> " << target;
            // The table reads bottom to top: nothing may use a folder listed after it.
            if (j > i) {
                EXPECT_FALSE(below) << kLayers[i].folder << " uses " << kLayers[j].folder;
            }
        }
        const bool sdl = kLayers[i].folder == "frontends/sdl/";
        EXPECT_EQ(fault({file, "SDL.h", true}).empty(), sdl) << file;
        const bool web = kLayers[i].folder == "frontends/web/";
        EXPECT_EQ(fault({file, "emscripten.h", true}).empty(), web) << file;
    }
    EXPECT_FALSE(fault({"sim/planted.cpp", "ft2build.h", true}).empty());
    EXPECT_FALSE(fault({"save/planted.cpp", "png.h", true}).empty());
    EXPECT_TRUE(fault({"ui/planted.cpp", "png.h", true}).empty());
}

}  // namespace
