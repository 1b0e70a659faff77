// Binding the game's message domain to the chosen catalog. gettext ignores LANGUAGE when the messages'
// locale is C, and a machine without the player's locale installed runs in C: so the messages' locale is
// set to C.UTF-8 then, and the chosen language is handed to gettext through LANGUAGE, which it always
// honours in a locale other than C. LC_NUMERIC and the rest stay "C": only the messages change.
#include "frontends/common/language.h"

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "state/shipped_data.h"
#include "ui/catalog_choice.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

namespace fs = std::filesystem;

std::string envValue(const char* name) {
    const char* v = std::getenv(name);
    return v == nullptr ? std::string() : std::string(v);
}

bool isPlainC(std::string_view locale) {
    return locale.empty() || locale == "C" || locale == "POSIX";
}

}  // namespace

fs::path catalogDir() {
    const fs::path data = shippedDataDir();
    if (data.empty()) return {};
    // In the build tree the data is the source tree's assets/, the catalogs are compiled into the build.
    if (data == fs::path(MIRANDEL_SOURCE_ASSETS)) return MIRANDEL_BUILD_LOCALE;
    return (data.parent_path() / "locale").lexically_normal();
}

bool isLanguageCode(std::string_view code) {
    if (code.size() < 2 || code.size() > 16) return false;
    for (char ch : code)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_' || ch == '.' || ch == '-' ||
              (ch >= '0' && ch <= '9')))
            return false;
    return code[0] >= 'a' && code[0] <= 'z';
}

std::string chooseLanguage(std::string_view requested, const fs::path& dir) {
    std::vector<std::string> wanted;
    if (!requested.empty()) {
        wanted.emplace_back(requested);
    } else {
        // LANGUAGE is a list: the first language of it that has a catalog wins, as in gettext.
        wanted = languageList(envValue("LANGUAGE"));
        const std::string fromLocale = [] {
            for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
                const std::string v = envValue(name);
                if (!v.empty()) return v;
            }
            return std::string();
        }();
        if (!isPlainC(fromLocale)) wanted.push_back(fromLocale);
    }
    const std::string chosen = chooseCatalog(wanted, dir).language;

    // Only the messages take a locale; numbers stay "C" so that nothing written or computed changes.
    const char* messages = std::setlocale(LC_MESSAGES, "");
    if (messages == nullptr || isPlainC(messages)) std::setlocale(LC_MESSAGES, "C.UTF-8");
    std::setlocale(LC_NUMERIC, "C");
    // The chosen catalog is named through LANGUAGE, which gettext reads before the locale; "ja" has none,
    // so every text is its message id.
    setenv("LANGUAGE", chosen.c_str(), 1);
    if (!dir.empty()) bindtextdomain(kTextDomain, dir.c_str());
    bind_textdomain_codeset(kTextDomain, "UTF-8");
    // textdomain() also tells gettext that the language may have changed, so cached answers are dropped.
    textdomain(kTextDomain);
    return chosen;
}

}  // namespace mirandel
