// Which language's catalog the game shows, for the desktop and the page alike: the first of the wanted
// languages that is Japanese (the game's own, no catalog) or has a sound catalog, tried as gettext tries a
// locale name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirandel {

// The catalog file for a language ("en", "en_GB.UTF-8"), tried as given, without its codeset, and as the
// bare language, in gettext's order, under dir/<lang>/LC_MESSAGES/; empty when none is there or the file is
// not a sound catalog.
std::filesystem::path findCatalog(const std::filesystem::path& dir, std::string_view language);

// The entries of a colon-separated list of languages ("en_US:en:fr"), empty ones left out.
std::vector<std::string> languageList(std::string_view list);

struct CatalogChoice {
    std::string language = "ja";
    std::filesystem::path catalog;  // empty for Japanese
};
// The first wanted language that is Japanese or has a catalog under dir; Japanese when none is.
CatalogChoice chooseCatalog(const std::vector<std::string>& wanted, const std::filesystem::path& dir);

}  // namespace mirandel
