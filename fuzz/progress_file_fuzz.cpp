// libFuzzer target: arbitrary bytes through the progress file reader (see file_oracles.h for what must hold).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "file_oracles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem =
        mirandel::fuzz::checkProgressFileInput({reinterpret_cast<const char*>(data), size});
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
