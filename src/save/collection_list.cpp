// The collection list's rules. Its names take the park name's place while the list is shown, eight
// characters an entry, and the chosen entry's eight become the name of the park it loads.
#include "save/collection_list.h"

#include <string>
#include <system_error>
#include <utility>

#include "state/shared_fields.h"
#include "state/shipped_data.h"
#include "state/text.h"
#include "state/ui_mode.h"

namespace mirandel {

namespace {

namespace fs = std::filesystem;

bool hasIndex(const fs::path& folder) {
    std::error_code ec;
    return fs::exists(collectionIndexPath(folder), ec);
}

}  // namespace

fs::path collectionFolder() {
    if (hasIndex({})) return {};
    if (const fs::path shipped = shippedDataDir(); !shipped.empty() && hasIndex(shipped)) return shipped;
    return {};
}

CollectionOpening openCollectionList(GameState& s) {
    s.soundId = 2;
    CollectionReadResult read = readCollectionIndex(collectionIndexPath(collectionFolder()));
    CollectionOpening list;
    list.failure = read.failure;
    if (!read.index) return list;
    collectionLength(s) = read.index->count;
    s.slotLabels[3] = read.index->names;
    s.uiMode = mode::kCollection;
    list.opened = true;
    list.index = std::move(*read.index);
    return list;
}

ParkLoad loadCollectionEntry(GameState& s, RandomSource& random, int entry) {
    if (entry < 1 || entry > collectionLength(s)) return {};
    const std::string names = s.slotLabels[3];
    const ParkLoad park = loadParkFile(s, random, collectionParkPath(collectionFolder(), entry));
    if (!park) return park;
    const std::size_t length = kCollectionNameLength;
    s.slotLabels[3] = midChars(names, length * std::size_t(entry) - (length - 1), length);
    return park;
}

}  // namespace mirandel
