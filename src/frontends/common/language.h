// The player's language: from --lang, or from the environment by gettext's own order (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG). A language without a sound catalog is Japanese, the game's own language. Only the
// messages follow the locale: numbers, files and the rules are the same in every language.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ui/catalog_choice.h"

namespace mirandel {

// The folder of the compiled catalogs, <lang>/LC_MESSAGES/mirandel.mo: the build tree's locale/ for a
// program run from it, otherwise share/locale beside the installed game's data.
std::filesystem::path catalogDir();

// Chooses the language of every tr() from now on: `requested` ("ja", "en"), or when it is empty the
// environment's choice by gettext's order: the entries of LANGUAGE's list (also when the locale is plain C,
// which gettext itself would ignore: a player who sets LANGUAGE=en without a locale still means English),
// then the first of LC_ALL, LC_MESSAGES, LANG. Returns the language whose catalog is used, "ja" when none is.
// Never fails: a missing or damaged catalog is Japanese, silently.
std::string chooseLanguage(std::string_view requested, const std::filesystem::path& dir = catalogDir());

// A --lang value the game understands: a language code of letters, optionally with a territory.
bool isLanguageCode(std::string_view code);

}  // namespace mirandel
