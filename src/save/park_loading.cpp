// Loading parks. The file is read into a record of its own first, so that a file that fails halfway can
// never leave the game holding parts of two parks.
#include "save/park_loading.h"

#include "save/slot_file.h"
#include "sim/events.h"
#include "state/translatable.h"
#include "state/ui_mode.h"

namespace mirandel {

namespace {

constexpr std::string_view kNoData = N_("データがありません。");

void clearUndoRecord(GameState& s) {
    s.undoVisitors = 0;
    s.undoFee = 0;
    s.undoTile = 0;
    s.undoAvailable = 0;
}

// A slot that cannot be read still leads into a game: a fresh park under the slot's new label.
void startInsteadOfLoad(GameState& s, RandomSource& random, int slot) {
    s.slotLabels[static_cast<std::size_t>(slot)] = "データ なし";
    newGame(s);
    s.uiMode = mode::kMainMenu;
    for (auto& row : s.rankHistory) row.fill(0);
    for (auto& row : s.parkStats) row.fill(0);
    offerEventPlans(s, random);
}

}  // namespace

void enterSavedPark(GameState& s, RandomSource& random, const SavedPark& park, bool checkMatches) {
    apply(park, s);
    if (!checkMatches) applyTamperPenalty(s);
    s.uiMode = mode::kMainMenu;
    clearUndoRecord(s);
    offerEventPlans(s, random);
}

ParkLoad loadParkFile(GameState& s, RandomSource& random, const std::filesystem::path& path) {
    const SlotReadResult read = readSlotFile(path);
    if (!read.park) return {false, false, read.failure};
    enterSavedPark(s, random, *read.park, read.checkMatches);
    return {true, !read.checkMatches, {}};
}

SlotLoad loadSlotFile(GameState& s, RandomSource& random, const std::string& fileName, int slot) {
    const ParkLoad park = loadParkFile(s, random, fileName);
    if (park) return {park, {}};
    startInsteadOfLoad(s, random, slot);
    return {park, kNoData};
}

void nameParkAfterSlot(GameState& s, int slot) {
    s.slotLabels[3] = s.slotLabels[static_cast<std::size_t>(slot)];
    s.currentSlot = static_cast<Byte>(slot + 1);
}

}  // namespace mirandel
