// Choosing the page's language and reading its catalog with the game's own reader: the browser's C library
// has no gettext.
#include "frontends/web/web_language.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "ui/message_catalog.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// "en-US" as the folder names it, "en_US"; empty when the tag holds anything but letters, digits and one
// separator, so that no tag can name a path.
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
    std::size_t from = 0;
    while (from < wanted.size()) {
        const std::size_t colon = std::min(wanted.find(':', from), wanted.size());
        const std::string name = folderName(wanted.substr(from, colon - from));
        from = colon + 1;
        if (name.empty()) continue;
        // As given (en_US), then the bare language (en), as gettext tries them.
        std::vector<std::string> tries{name};
        if (const std::size_t under = name.find('_'); under != std::string::npos)
            tries.push_back(name.substr(0, under));
        if (tries.back() == "ja") break;  // the game's own language needs no catalog
        for (const std::string& t : tries) {
            std::optional<MessageCatalog> catalog =
                MessageCatalog::load(catalogDir + "/" + t + "/LC_MESSAGES/" + kTextDomain + ".mo");
            if (!catalog || catalog->size() == 0) continue;
            useMessageCatalog(std::make_shared<const MessageCatalog>(std::move(*catalog)));
            return t;
        }
    }
    useMessageCatalog(nullptr);
    return "ja";
}

}  // namespace mirandel
