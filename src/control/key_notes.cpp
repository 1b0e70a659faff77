// The notes for the keys the front ends answer themselves (the screenshot, the music): the key did its
// work outside the game, and the note is the only sign of it the player sees.
#include <array>

#include "control/entry_points.h"
#include "ui/note.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// By KeyNote.
constexpr std::array<std::string_view, 4> kKeyNotes = {
    N_("画面を保存しました。"),
    N_("画面を保存できませんでした。"),
    N_("音楽オン"),
    N_("音楽オフ"),
};

}  // namespace

void noteKey(Game& g, KeyNote note) {
    showNote(g, tr(kKeyNotes[static_cast<std::size_t>(note)]));
}

void takeNoteAway(Game& g) {
    clearNote(g);
}

}  // namespace mirandel
