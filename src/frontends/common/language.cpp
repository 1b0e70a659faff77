// The desktop's language: chosen from --lang or the environment as gettext would choose it, and read with
// the game's own catalog reader, as the page does. The C library's gettext is not used at run time: it
// trusts the catalog it maps, and damaged catalogs crashed or hung it before the window opened. Nor is the
// process's locale touched: the C library's own messages (strerror on standard error) stay in its plain
// English, which prints whole whatever the terminal's locale; LC_NUMERIC stays "C" so that nothing written
// or computed changes.
#include "frontends/common/language.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "state/shipped_data.h"
#include "ui/catalog_choice.h"
#include "ui/message_catalog.h"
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

// Windows' user locale ("ja-JP") as a locale name the catalogs are chosen by ("ja_JP"); empty elsewhere.
std::string systemLocale() {
#ifdef _WIN32
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const int n = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    std::string out;
    for (int i = 0; i + 1 < n && name[i] < 0x80; ++i)
        out += name[i] == L'-' ? '_' : static_cast<char>(name[i]);
    return out;
#else
    return {};
#endif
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
            return systemLocale();
        }();
        if (!isPlainC(fromLocale)) wanted.push_back(fromLocale);
    }
    const CatalogChoice choice = chooseCatalog(wanted, dir);
    std::optional<MessageCatalog> catalog;
    if (!choice.catalog.empty()) catalog = MessageCatalog::load(choice.catalog);
    std::setlocale(LC_NUMERIC, "C");
    if (!catalog) {
        useMessageCatalog(nullptr);
        return "ja";
    }
    useMessageCatalog(std::make_shared<const MessageCatalog>(std::move(*catalog)));
    return choice.language;
}

}  // namespace mirandel
