// The layers of src/ are its folders, and a file may include only from its own layer and the ones below:
// state/ at the bottom, then ui/ (pure drawing) beside park/ and sim/ (the rules and the simulation), then
// the screens, and control/ on top, which only the front ends call. The core never includes SDL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Rule {
    std::string_view folder;                   // files under src/<folder>
    std::vector<std::string_view> forbidden;   // may not include from these folders
    std::vector<std::string_view> exceptions;  // but may include these headers
};

const std::vector<Rule> kRules = {
    {"state/", {"ui/", "park/", "sim/", "screens/", "story/", "save/", "control/", "frontends/"}, {}},
    {"ui/", {"park/", "sim/", "screens/", "story/", "save/", "control/"}, {"park/catalogue.h"}},
    {"sim/", {"ui/", "screens/", "story/", "save/", "control/"}, {}},
    {"park/", {"control/"}, {}},
    {"screens/", {"control/"}, {}},
    {"story/", {"control/"}, {}},
    // The save/load rules neither draw nor sound: the screens do that from what the rules return.
    {"save/", {"ui/", "screens/", "control/", "frontends/"}, {}},
};

struct Include {
    std::string file;  // relative to src/
    std::string target;
    bool angled;
};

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

const fs::path kSourceTree = fs::path(MIRANDEL_SOURCE_DIR) / "src";

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

TEST(Layers, NoFileIncludesFromALayerAboveIt) {
    const std::vector<Include> includes = includesOfTree(kSourceTree);
    ASSERT_GT(includes.size(), 300u) << "the source tree was not found";
    for (const Include& inc : includes) {
        if (inc.angled) continue;
        for (const Rule& rule : kRules) {
            if (!startsWith(inc.file, rule.folder)) continue;
            bool allowed = true;
            for (std::string_view f : rule.forbidden) allowed &= !startsWith(inc.target, f);
            for (std::string_view e : rule.exceptions) allowed |= inc.target == e;
            EXPECT_TRUE(allowed) << inc.file << " includes " << inc.target;
        }
    }
}

TEST(Layers, OnlyTheSdlFrontEndIncludesSdl) {
    for (const Include& inc : includesOfTree(kSourceTree)) {
        if (startsWith(inc.file, "frontends/sdl/")) continue;
        EXPECT_FALSE(startsWith(inc.target, "SDL")) << inc.file << " includes " << inc.target;
    }
}

}  // namespace
