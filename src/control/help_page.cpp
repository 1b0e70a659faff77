// Opening the how-to-play page over whatever the map shows, and taking it away again. The map is given
// back exactly as it was rather than redrawn from the park: under the page there may be a dialog that is
// still open (an inspection, the ranking table, the investor), the title's banner or a notice, which a
// redraw from the park would lose while the mode still counts on them.
#include "control/help_page.h"

#include "control/entry_points.h"
#include "screens/help_screen.h"
#include "ui/note.h"

namespace mirandel {

void onHelpKey(Game& g) {
    if (closeHelpPage(g)) return;
    clearNote(g);
    Surface& m = g.surf.P1;
    g.dialog.underHelp = keepPicture(m);
    g.dialog.underHelpText = m.text;
    g.dialog.helpOpen = true;
    drawHelpPage(g);
    g.pf.frontEnd->present();
}

bool closeHelpPage(Game& g) {
    if (!g.dialog.helpOpen) return false;
    Surface& m = g.surf.P1;
    restorePicture(m, std::move(g.dialog.underHelp));
    m.text = g.dialog.underHelpText;
    g.dialog.underHelp = KeptPicture();
    g.dialog.helpOpen = false;
    g.pf.frontEnd->present();
    return true;
}

}  // namespace mirandel
