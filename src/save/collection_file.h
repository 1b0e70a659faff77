// The park collection: the index "DATA/Z0.DAT" (the number of parks and one text of their names, eight
// characters each) and the parks "DATA/Z1.DAT", "DATA/Z2.DAT", ..., each a slot file read by readSlotFile.
//
// Opening the list, as the game flow does it:
//   CollectionReadResult r = readCollectionIndex(collectionIndexPath(dataParent));
//   if (!r.index) { the press counts as an ordinary title-screen press }
//   entry i (1..count) is r.index->name(i), its park collectionParkPath(dataParent, i).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "save/csv_text.h"
#include "save/file_io.h"
#include "state/game_state.h"

namespace mirandel {

constexpr int kCollectionNameLength = 8;

struct CollectionIndex {
    Byte count = 0;     // parks 1..count
    std::string names;  // UTF-8; park i's name is characters 8i-7..8i

    // Characters 8i-7..8i of the names, blanks included; shorter (or empty) where the text runs out.
    std::string name(int i) const;
    bool operator==(const CollectionIndex&) const = default;
};

struct CollectionReadResult {
    std::optional<CollectionIndex> index;
    ReadFailure failure;
};

// The count (0..255, rounded half to even like every whole number) and the quoted names; whatever follows
// them is ignored. The names are taken as they stand, however long.
CollectionReadResult decodeCollectionIndex(std::string_view bytes);
CollectionReadResult readCollectionIndex(const std::filesystem::path& path);

// One line: the count and the quoted names. Nothing when the names cannot be written.
std::optional<std::string> encodeCollectionIndex(const CollectionIndex& index);
WriteStatus writeCollectionIndex(const std::filesystem::path& path, const CollectionIndex& index);

// "<base>/DATA/Z0.DAT" and "<base>/DATA/Z<i>.DAT"; base is the folder that holds DATA.
std::filesystem::path collectionIndexPath(const std::filesystem::path& base);
std::filesystem::path collectionParkPath(const std::filesystem::path& base, int i);

}  // namespace mirandel
