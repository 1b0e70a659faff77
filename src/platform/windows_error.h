// A Windows error code as a short sentence for the game's messages; included only in Windows builds.
#pragma once

#include <string>

namespace mirandel {

// The system's own text for GetLastError's code, in English where the system has it, or its number.
std::string windowsErrorText(unsigned long code);

}  // namespace mirandel
