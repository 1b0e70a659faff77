// The language choice shared by the desktop and the page, both reading the chosen catalog themselves.
#include "ui/catalog_choice.h"

#include <algorithm>
#include <system_error>

#include "ui/message_catalog.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

namespace fs = std::filesystem;

// gettext's own fallbacks for a locale name: as given, without the codeset, without the territory.
std::vector<std::string> variants(std::string_view name) {
    std::vector<std::string> out;
    std::string s(name);
    const std::size_t at = s.find('@');
    if (at != std::string::npos) s.erase(at);
    out.push_back(s);
    const std::size_t dot = s.find('.');
    if (dot != std::string::npos) out.push_back(s.substr(0, dot));
    const std::size_t under = s.find('_');
    if (under != std::string::npos) out.push_back(s.substr(0, under));
    return out;
}

}  // namespace

fs::path findCatalog(const fs::path& dir, std::string_view language) {
    if (dir.empty() || language.empty()) return {};
    for (const std::string& v : variants(language)) {
        if (v.empty() || v.find('/') != std::string::npos || v == "." || v == "..") continue;
        const fs::path mo = dir / v / "LC_MESSAGES" / (std::string(kTextDomain) + ".mo");
        std::error_code ec;
        if (fs::is_regular_file(mo, ec)) return MessageCatalog::load(mo) ? mo : fs::path();
    }
    return {};
}

std::vector<std::string> languageList(std::string_view list) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < list.size()) {
        const std::size_t colon = std::min(list.find(':', from), list.size());
        if (colon > from) out.emplace_back(list.substr(from, colon - from));
        from = colon + 1;
    }
    return out;
}

CatalogChoice chooseCatalog(const std::vector<std::string>& wanted, const fs::path& dir) {
    for (const std::string& w : wanted) {
        if (variants(w).back() == "ja") break;  // the game's own language needs no catalog
        fs::path catalog = findCatalog(dir, w);
        if (!catalog.empty())
            return {catalog.parent_path().parent_path().filename().string(), std::move(catalog)};
    }
    return {};
}

}  // namespace mirandel
