// What every input to a file reader must satisfy, shared by the fuzz targets and by the test that replays
// their corpus. Each check returns an empty text when the input was handled soundly, otherwise what went
// wrong. A reader must return either a complete result or a failure, and whatever it accepts must write
// back to a file that reads back to the same thing.
#pragma once

#include <string>
#include <string_view>

#include "save/collection_file.h"
#include "save/progress_file.h"
#include "save/slot_file.h"

namespace mirandel::fuzz {

inline std::string checkSlotFileInput(std::string_view bytes) {
    const SlotReadResult r = decodeSlotFile(bytes);
    if (r.park.has_value() == static_cast<bool>(r.failure)) return "a park and a failure at once, or neither";
    if (!r.park) return {};
    GameState s;
    apply(*r.park, s);
    if (!(capture(s) == *r.park)) return "the park does not survive apply and capture";
    // A park whose values cannot all enter the check sum cannot be written; it reads as tampered with.
    const auto again = encodeSlotFile(*r.park);
    if (!again) return r.checkMatches ? "a matching park that cannot be written back" : "";
    const SlotReadResult back = decodeSlotFile(*again);
    if (!back.park || !back.checkMatches) return "a written park that does not read back with its check";
    if (!(*back.park == *r.park)) return "a written park that reads back different";
    if (encodeSlotFile(*back.park) != again) return "a written park that writes differently the second time";
    return {};
}

inline std::string checkCollectionIndexInput(std::string_view bytes) {
    const CollectionReadResult r = decodeCollectionIndex(bytes);
    if (r.index.has_value() == static_cast<bool>(r.failure))
        return "an index and a failure at once, or neither";
    if (!r.index) return {};
    for (int i = 0; i <= r.index->count + 1; ++i) (void)r.index->name(i);
    const auto again = encodeCollectionIndex(*r.index);
    if (!again) return "an index that cannot be written back";
    const CollectionReadResult back = decodeCollectionIndex(*again);
    if (!back.index || !(*back.index == *r.index)) return "a written index that reads back different";
    return {};
}

inline std::string checkProgressFileInput(std::string_view bytes) {
    const ProgressReadResult r = decodeProgressFile(bytes);
    if (r.progress.storyProgress < 1 || r.progress.storyProgress > 4) return "a stage outside 1..4";
    if (r.failure && !(r.progress == Progress{})) return "a failure that did not give the defaults";
    const auto again = encodeProgressFile(r.progress, kProgressFactorMin);
    if (!again) return "progress that cannot be written back";
    if (again->size() > kMaxProgressFileBytes) return "written progress larger than the reader takes";
    const ProgressReadResult back = decodeProgressFile(*again);
    if (back.failure || !(back.progress == r.progress)) return "written progress that reads back different";
    return {};
}

}  // namespace mirandel::fuzz
