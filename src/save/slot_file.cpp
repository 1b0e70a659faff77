// The slot-file format. One list, forEachSavedValue, gives every saved value in file order; writing,
// reading, the check value and the copies between GameState and SavedPark all walk it, so the order is
// written down once.
#include "save/slot_file.h"

#include <limits>
#include <stdexcept>
#include <type_traits>

#include "state/text.h"

namespace mirandel {

namespace {

// Calls f(get, lastOnLine) for every value of the file but the check value, in file order. get(p) is the
// value's place in a GameState or a SavedPark alike; lastOnLine is true where a line ends after the value.
template <class F>
void forEachSavedValue(F&& f) {
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            f(
                [ x, y ](auto& p) -> auto& { return p.tileMap[x][y]; }, false);
            f(
                [ x, y ](auto& p) -> auto& { return p.tileFee[x][y]; }, false);
            f(
                [ x, y ](auto& p) -> auto& { return p.tileVisitors[x][y]; }, true);
        }
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 20; ++j)
            f(
                [ i, j ](auto& p) -> auto& { return p.rankHistory[i][j]; }, true);
        for (int j = 0; j < 15; ++j)
            f(
                [ i, j ](auto& p) -> auto& { return p.parkStats[i][j]; }, true);
    }
    // The record line; the check value closes it.
    auto value = [&f](auto get) { f(get, false); };
    auto each4 = [&value](auto get) {
        for (int i = 0; i < 4; ++i) value([ get, i ](auto& p) -> auto& { return get(p)[i]; });
    };
    value([](auto& p) -> auto& { return p.funds; });
    value([](auto& p) -> auto& { return p.monthsElapsed; });
    value([](auto& p) -> auto& { return p.admissionFee; });
    value([](auto& p) -> auto& { return p.devBudget; });
    value([](auto& p) -> auto& { return p.devStage; });
    value([](auto& p) -> auto& { return p.devMonths; });
    value([](auto& p) -> auto& { return p.visitors; });
    value([](auto& p) -> auto& { return p.popularity; });
    value([](auto& p) -> auto& { return p.feeLastMonth; });
    each4([](auto& p) -> auto& { return p.adCount; });
    each4([](auto& p) -> auto& { return p.adEffect; });
    each4([](auto& p) -> auto& { return p.staffCount; });
    value([](auto& p) -> auto& { return p.monthHistory[0][0]; });
    value([](auto& p) -> auto& { return p.monthHistory[1][0]; });
    value([](auto& p) -> auto& { return p.monthHistory[0][1]; });
    value([](auto& p) -> auto& { return p.monthHistory[1][1]; });
    for (int i = 0; i < 8; ++i) value([i](auto& p) -> auto& { return p.surveyScore[i]; });
    value([](auto& p) -> auto& { return p.gameMode; });
    value([](auto& p) -> auto& { return p.undoVisitors; });
    value([](auto& p) -> auto& { return p.undoFee; });
    value([](auto& p) -> auto& { return p.undoTile; });
    value([](auto& p) -> auto& { return p.undoAvailable; });
    value([](auto& p) -> auto& { return p.parkFlags[2]; });
    value([](auto& p) -> auto& { return p.attractionCount; });
    value([](auto& p) -> auto& { return p.monthCosts[0]; });
    value([](auto& p) -> auto& { return p.monthCosts[1]; });
    value([](auto& p) -> auto& { return p.staffTotal; });
    value([](auto& p) -> auto& { return p.adCost; });
    for (int i = 0; i < 3; ++i) value([i](auto& p) -> auto& { return p.salesByKind[i]; });
    each4([](auto& p) -> auto& { return p.adFreshness; });
    value([](auto& p) -> auto& { return p.adviceGiven; });
    for (int i = 0; i < 3; ++i) value([i](auto& p) -> auto& { return p.lastUpkeep[i]; });
    value([](auto& p) -> auto& { return p.parkFlags[5]; });
    value([](auto& p) -> auto& { return p.devInvested; });
}

template <class T>
using ValueType = std::remove_cvref_t<T>;

// A number's part of the check sum; OverflowError when it cannot enter the currency type.
template <class T>
Currency sumPart(const T& v) {
    if constexpr (std::is_same_v<T, Currency>)
        return v;
    else if constexpr (std::is_same_v<T, float>)
        return Currency::fromDouble(v);
    else
        return Currency::fromYen(v);
}

template <class T>
void readValue(CsvReader& r, T& v) {
    if constexpr (std::is_same_v<T, Currency>) {
        v = r.readCurrency();
    } else if constexpr (std::is_same_v<T, float>) {
        v = r.readFloat();
    } else if constexpr (std::is_same_v<T, std::string>) {
        // The advice record lies outside the check value, so an edit of it alone must cost nothing: a record
        // of another length keeps its first 49 characters, and a short one is filled with advice not given.
        v = r.readText();
        const std::size_t n = charCount(v);
        if (n > kAdviceLength)
            v = midChars(v, 1, kAdviceLength);
        else
            v.append(kAdviceLength - n, '0');
    } else {
        v = static_cast<T>(r.readInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
}

template <class T>
void writeValue(CsvWriter& w, const T& v) {
    if constexpr (std::is_same_v<T, Currency>) {
        w.currency(v);
    } else if constexpr (std::is_same_v<T, float>) {
        w.real(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (charCount(v) != kAdviceLength) throw std::invalid_argument("advice record of the wrong length");
        w.text(v);
    } else {
        w.integer(v);
    }
}

}  // namespace

SavedPark capture(const GameState& s) {
    SavedPark park;
    forEachSavedValue([&](auto get, bool) { get(park) = get(s); });
    return park;
}

void apply(const SavedPark& park, GameState& s) {
    forEachSavedValue([&](auto get, bool) { get(s) = get(park); });
}

std::optional<Currency> slotCheckValue(const SavedPark& park) {
    try {
        Currency sum;
        forEachSavedValue([&](auto get, bool) {
            using T = ValueType<decltype(get(park))>;
            if constexpr (!std::is_same_v<T, std::string>) sum += sumPart(get(park));
        });
        return sum - kSlotCheckOffset;
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

std::optional<std::string> encodeSlotFile(const SavedPark& park) {
    const auto check = slotCheckValue(park);
    if (!check) return std::nullopt;
    CsvWriter w;
    try {
        forEachSavedValue([&](auto get, bool lastOnLine) {
            writeValue(w, get(park));
            if (lastOnLine) w.endLine();
        });
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    w.currency(*check);
    w.endLine();
    return w.bytes();
}

SlotReadResult decodeSlotFile(std::string_view bytes) {
    SlotReadResult result;
    SavedPark park;
    CsvReader r(bytes);
    try {
        forEachSavedValue([&](auto get, bool) { readValue(r, get(park)); });
        const Currency stored = r.readCurrency();
        const auto expected = slotCheckValue(park);
        result.checkMatches = expected && *expected == stored;
    } catch (const CsvReadError& e) {
        result.failure = e.failure();
        return result;
    }
    result.park = std::move(park);
    return result;
}

SlotReadResult readSlotFile(const std::filesystem::path& path) {
    FileBytes file = readSmallFile(path);
    if (file.error != ReadError::kNone) {
        SlotReadResult result;
        result.failure.kind = file.error;
        return result;
    }
    return decodeSlotFile(file.bytes);
}

WriteStatus writeSlotFile(const std::filesystem::path& path, const SavedPark& park) {
    const auto bytes = encodeSlotFile(park);
    if (!bytes) return {false, "the park holds a value that a slot file cannot keep"};
    return writeFileAtomically(path, *bytes);
}

std::string slotFileName(int slot) {
    if (slot < 0 || slot > 2) throw std::out_of_range("slot " + std::to_string(slot));
    // Built by appending: GCC 12 warns (-Wrestrict) about a literal + std::string in optimised builds.
    std::string name = "Y";
    name += std::to_string(slot + 1);
    name += ".DAT";
    return name;
}

void applyTamperPenalty(GameState& s) {
    s.funds = Currency::fromYen(10);
    s.monthsElapsed = 0;
    s.gameMode = 4;
    s.storyProgress = 1;
    for (auto& column : s.tileMap) column.fill(0);
}

}  // namespace mirandel
