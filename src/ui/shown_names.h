// Names the game keeps in Japanese in its state and files but shows in the player's language: the slots'
// default labels, the label of a slot that could not be read, and the names of the shipped sample parks.
// A name the player typed is shown as it stands.
#pragma once

#include <string>
#include <string_view>

namespace mirandel {

// The stored label or name as the player's language shows it: its translation when it is one of the
// game's own names (trailing blanks aside, as the collection pads its names), otherwise itself unchanged.
std::string shownName(std::string_view stored);

// A slot's label on its button, 10 characters wide: a label the game gives as the translator laid it out
// (padded as they chose), any other name padded in front like the Japanese (padLabel).
std::string slotButtonLabel(std::string_view stored);

// A translated name without the blanks around it, for the places that centre a name or run it into a
// sentence; an untranslated one as it stands.
std::string shownNameTrimmed(std::string_view stored);

}  // namespace mirandel
