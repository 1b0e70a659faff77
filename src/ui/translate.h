// The player's language at the drawing sites: every fixed text the game shows passes through tr() where it
// is drawn. The Japanese text is the message id and what is shown when no catalog answers; the rules, the
// state and the files never see a translation.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "state/translatable.h"

namespace mirandel {

// The name of the game's catalog files (mirandel.mo).
inline constexpr const char* kTextDomain = "mirandel";

// The text in the chosen language, or the text itself when the catalog has no translation for it.
std::string tr(std::string_view msgid);

class MessageCatalog;

// Makes tr() answer from this catalog, read by the game itself; nullptr goes back to the Japanese.
void useMessageCatalog(std::shared_ptr<const MessageCatalog> catalog);

// A whole translated sentence with pieces put in: each "%s" of the translated pattern takes the next piece,
// "%%" is a percent sign. The pattern is translated as one unit, so a language may move the pieces.
std::string trFill(std::string_view pattern, std::initializer_list<std::string_view> pieces);

// Sees every translation made, the message id and the text it gave: the translations' fit test tells by
// it which printed texts are translations. nullptr stops watching.
class TranslationWatcher {
  public:
    virtual ~TranslationWatcher() = default;
    virtual void translated(std::string_view msgid, const std::string& text) = 0;
};
void watchTranslations(TranslationWatcher* watcher);

// Puts the pieces into a pattern already translated (or never to be).
std::string fillPattern(std::string_view pattern, std::initializer_list<std::string_view> pieces);

}  // namespace mirandel
