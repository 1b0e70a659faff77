// The values of uiMode, the user-interface state that decides what a press means, and the few ranges the
// dispatchers read. uiMode stays a byte in GameState, so dumps and files hold the same numbers; this is
// the one place they are spelt out.
#pragma once

#include "state/game_state.h"

namespace mirandel::mode {

constexpr Byte kTitle = 0;          // the title menu on the side panel
constexpr Byte kTrading = 1;        // a month has been traded: continue, or back to construction
constexpr Byte kNameEntry = 2;      // the name keyboard
constexpr Byte kRanking = 3;        // the ranking display
constexpr Byte kMainMenu = 4;       // construction, idle
constexpr Byte kTypeChoice = 5;     // the restaurant or shop type dialog on the map
constexpr Byte kGiveUp = 6;         // the question over the map before the park is given up
constexpr Byte kFirstTab = 21;      // placement tab L1; 22..25 are L2..L5
constexpr Byte kOtherTab = 26;      // the placement tab of everything that is not a level attraction
constexpr Byte kEventChooser = 30;  // the event-plan popup on the map, over the meeting
constexpr Byte kMeeting = 31;
constexpr Byte kSurvey = 32;
constexpr Byte kFinance = 33;
constexpr Byte kSaveMenu = 34;          // save, load and ranking
constexpr Byte kInspectionOffset = 40;  // the inspection dialog is the mode it was opened from plus 40
constexpr Byte kCollection = 195;       // the title with the park-data collection list open
constexpr Byte kEndingLive = 250;       // the title after the story's ending, the investor's face animating
constexpr Byte kEndingDrawn = 255;      // the ending just drawn; the timer turns it into kEndingLive

// The screen of exactly one mode, as a screen's row names the modes it owns.
template <Byte Mode>
constexpr bool equals(int m) {
    return m == Mode;
}

constexpr bool isPlacementTab(int m) {
    return m >= kFirstTab && m <= kOtherTab;
}
// The attraction level of a placement tab: 1..5, and 6 for the tab of the others, which no level gate shuts.
constexpr int tabLevel(int tab) {
    return tab - kFirstTab + 1;
}
constexpr Byte tabOfLevel(int level) {
    return static_cast<Byte>(kFirstTab + level - 1);
}

// The inspection dialog, opened from the main menu (44) or from a placement tab (61..66).
constexpr bool isInspecting(int m) {
    return m == kMainMenu + kInspectionOffset || isPlacementTab(m - kInspectionOffset);
}
constexpr Byte inspectionFrom(int m) {
    return static_cast<Byte>(m + kInspectionOffset);
}
constexpr Byte closedInspection(int m) {
    return static_cast<Byte>(m - kInspectionOffset);
}

// The title menu takes presses: at start-up, with the collection list open, and after the ending.
constexpr bool isTitleScreen(int m) {
    return m == kTitle || m == kCollection || m == kEndingLive;
}
// Where a right press in the corner can open the park-data collection: the title at start-up, and the
// ending just drawn.
constexpr bool opensCollection(int m) {
    return m == kTitle || m >= kEndingDrawn;
}
// After the story's ending, while the investor's face animates.
constexpr bool isEnding(int m) {
    return m >= kEndingLive;
}
// The screens that clearing the command area gives a back button.
constexpr bool hasBackButton(int m) {
    return isPlacementTab(m) || (m >= kMeeting && m <= kSaveMenu);
}
// Where a press on the back button's place leads to the main menu: the screens with a back button, the
// dialogs over the map, the inspection and the collection list on the title, and the ranking display.
constexpr bool takesBackPress(int m) {
    return (m >= kFirstTab && m <= 199) || m == kRanking;
}

}  // namespace mirandel::mode
