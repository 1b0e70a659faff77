// Choosing the page's language and reading its catalog with the game's own reader: the browser's C library
// has no gettext.
#include "frontends/web/web_language.h"

#include <memory>
#include <optional>
#include <vector>

#include "ui/catalog_choice.h"
#include "ui/message_catalog.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// A browser's language tag as a catalog folder names it: "en-US" is "en_US", its language in small
// letters; empty when the tag holds anything but letters, digits and separators, so that no tag can name
// a path.
std::string folderName(std::string_view tag) {
    std::string out;
    for (char c : tag) {
        if (c >= 'A' && c <= 'Z' && out.find('_') == std::string::npos) c = static_cast<char>(c - 'A' + 'a');
        if (c == '-') c = '_';
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain || out.size() >= 16) return {};
        out += c;
    }
    return out.size() >= 2 ? out : std::string();
}

}  // namespace

std::string chooseWebLanguage(std::string_view wanted, const std::string& catalogDir) {
    std::vector<std::string> names;
    for (const std::string& tag : languageList(wanted))
        if (std::string name = folderName(tag); !name.empty()) names.push_back(std::move(name));
    const CatalogChoice choice = chooseCatalog(names, catalogDir);
    std::optional<MessageCatalog> catalog;
    if (!choice.catalog.empty()) catalog = MessageCatalog::load(choice.catalog);
    if (!catalog) {
        useMessageCatalog(nullptr);
        return "ja";
    }
    useMessageCatalog(std::make_shared<const MessageCatalog>(std::move(*catalog)));
    return choice.language;
}

}  // namespace mirandel
