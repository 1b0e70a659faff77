// What the dialogs over the map remember while they are open, where the rules leave the keeping to us. It
// lives in Game beside the state: never saved, never dumped, and not shared with anything else. What the
// rules do keep in GameState is reached through state/shared_fields.h.
#pragma once

#include "platform/platform.h"
#include "save/name_entry.h"
#include "state/game_state.h"
#include "ui/surface.h"

namespace mirandel {

struct DialogState {
    // The type dialog (uiMode 5): the restaurant or shop just placed and the row chosen so far, 0..2.
    Cell typeAnchor{0, 0};
    int typeRow = 0;
    // The inspection dialog: the placement choice given back to selection when it closes.
    Byte selectionBeforeInspection = 0;
    // The how-to-play page over the map: while it is open, the map's picture and text settings it covers,
    // given back whole when it closes.
    bool helpOpen = false;
    KeptPicture underHelp;
    TextState underHelpText;
    // The name keyboard's page: the language's first page when name entry opens, the other after its page
    // key.
    NameKeyPage namePage = NameKeyPage::kKana;
    // The note over the map (ui/note.h): the picture and text settings it covers, and the timer's ticks
    // since it was shown.
    bool noteOpen = false;
    KeptPicture underNote;
    TextState underNoteText;
    int noteTicks = 0;
    // The question before the park is given up: the map's picture under it.
    KeptPicture underGiveUp;
    TextState underGiveUpText;
    // Any other value a coming dialog needs that no field of GameState names belongs here too. (The
    // meeting and the event chooser keep their rows in GameState::selection, as the rules name it.)
};

}  // namespace mirandel
