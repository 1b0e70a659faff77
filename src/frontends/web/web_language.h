// The page's language: the languages the page asks for (the address's ?lang=, else the browser's own
// list), in order, as the desktop takes --lang or LANGUAGE's list: the first that is Japanese or has a
// sound catalog wins, and a list with neither is Japanese.
#pragma once

#include <string>
#include <string_view>

namespace mirandel {

// Reads the chosen catalog from catalogDir/<lang>/LC_MESSAGES/mirandel.mo into tr(). `wanted` is a
// colon-separated list of language tags ("en-US:en:fr"; '-' or '_' before the territory). Returns the
// language whose catalog is used, "ja" when none is.
std::string chooseWebLanguage(std::string_view wanted, const std::string& catalogDir);

}  // namespace mirandel
