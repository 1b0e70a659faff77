// Translation through a catalog the game read itself (ui/message_catalog.h), on every front end. Which
// catalog answers is chosen by the front end at start (frontends/common/language.h, the page's
// web_language.h); without one, every text is its Japanese self.
#include "ui/translate.h"

#include <utility>

#include "ui/message_catalog.h"

namespace mirandel {

namespace {
TranslationWatcher* translationWatcher = nullptr;
std::shared_ptr<const MessageCatalog> ownCatalog;
}  // namespace

void useMessageCatalog(std::shared_ptr<const MessageCatalog> catalog) {
    ownCatalog = std::move(catalog);
}

void watchTranslations(TranslationWatcher* watcher) {
    translationWatcher = watcher;
}

std::string tr(std::string_view msgid) {
    std::string text(msgid);
    if (text.empty()) return text;  // "" would answer with the catalog's header
    if (ownCatalog != nullptr)
        if (const std::optional<std::string_view> answer = ownCatalog->find(msgid)) text = *answer;
    if (translationWatcher != nullptr) translationWatcher->translated(msgid, text);
    return text;
}

std::string fillPattern(std::string_view pattern, std::initializer_list<std::string_view> pieces) {
    std::string out;
    auto next = pieces.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            if (pattern[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (pattern[i + 1] == 's') {
                if (next != pieces.end()) out += *next++;
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string trFill(std::string_view pattern, std::initializer_list<std::string_view> pieces) {
    std::string text = fillPattern(tr(pattern), pieces);
    if (translationWatcher != nullptr) translationWatcher->translated(pattern, text);
    return text;
}

}  // namespace mirandel
