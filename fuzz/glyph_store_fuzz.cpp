// libFuzzer target: arbitrary bytes through the window's glyph store reader, every glyph its index names
// taken (see text_oracles.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "text_oracles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem =
        mirandel::fuzz::checkGlyphStoreInput({reinterpret_cast<const char*>(data), size});
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
