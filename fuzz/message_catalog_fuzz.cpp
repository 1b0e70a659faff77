// libFuzzer target: arbitrary bytes through the game's message catalog reader (see text_oracles.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "text_oracles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem =
        mirandel::fuzz::checkMessageCatalogInput({reinterpret_cast<const char*>(data), size});
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
