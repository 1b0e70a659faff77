// The management meeting (uiMode 31) on the side panel: the admission fee, the development budget, the
// four staff counts and the four advertising media, stepped up and down by the meeting's rules; its last
// row opens the event chooser on the map.
#pragma once

#include "ui/screen.h"

namespace mirandel {

// "経営会議" in the main menu: the meeting opens with its first row selected.
void openMeeting(Game& g);

// The monthly cost beside each row, drawn again over a map that was redrawn under the open meeting.
void redrawMeetingCosts(Game& g);

extern const Screen kMeetingScreen;

}  // namespace mirandel
