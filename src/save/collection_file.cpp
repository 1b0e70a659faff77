// Reading and writing the collection index.
#include "save/collection_file.h"

#include <stdexcept>

#include "state/text.h"

namespace mirandel {

std::string CollectionIndex::name(int i) const {
    // Entries are 1-based, so zero or a negative entry gives an empty name instead of a start
    // before the text.
    if (i < 1) return {};
    // Entry 3 starts at character 8 × 2 + 1 = 17 and takes characters 17..24.
    return midChars(names, static_cast<std::size_t>(kCollectionNameLength * (i - 1) + 1),
                    kCollectionNameLength);
}

CollectionReadResult decodeCollectionIndex(std::string_view bytes) {
    CollectionReadResult result;
    CsvReader r(bytes);
    try {
        CollectionIndex index;
        // readInteger refuses anything outside 0..255, so the cast to Byte cannot wrap.
        index.count = static_cast<Byte>(r.readInteger(0, 255));
        index.names = r.readText();
        // Set only once both values have been read, so a thrown read leaves index empty and
        // failure filled.
        result.index = std::move(index);
    } catch (const CsvReadError& e) {
        result.failure = e.failure();
    }
    return result;
}

CollectionReadResult readCollectionIndex(const std::filesystem::path& path) {
    FileBytes file = readSmallFile(path);
    if (file.error != ReadError::kNone) {
        CollectionReadResult result;
        // A file-level failure is tied to no line, so failure.line stays 0.
        result.failure.kind = file.error;
        return result;
    }
    return decodeCollectionIndex(file.bytes);
}

std::optional<std::string> encodeCollectionIndex(const CollectionIndex& index) {
    CsvWriter w;
    w.integer(index.count);
    try {
        // Throws for a quote, a line end or a character without a CP932 form; the half-built line
        // is then dropped.
        w.text(index.names);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    w.endLine();
    return w.bytes();
}

WriteStatus writeCollectionIndex(const std::filesystem::path& path, const CollectionIndex& index) {
    const auto bytes = encodeCollectionIndex(index);
    // Nothing is written when the names cannot be encoded.
    if (!bytes) return {false, "the names cannot be written in CP932"};
    return writeFileAtomically(path, *bytes);
}

std::filesystem::path collectionIndexPath(const std::filesystem::path& base) {
    return base / "DATA" / "Z0.DAT";
}

std::filesystem::path collectionParkPath(const std::filesystem::path& base, int i) {
    // Built by appending: GCC 12 warns (-Wrestrict) about a literal + std::string in optimised builds.
    std::string name = "Z";
    name += std::to_string(i);
    name += ".DAT";
    // For example, i = 12 gives "<base>/DATA/Z12.DAT".
    return base / "DATA" / name;
}

}  // namespace mirandel
