// A table of every GameState field by name, with its element type and array shape, so that tools (the
// replay driver's `set` and `dump`) can read and write the state without knowing its layout.
// A new GameState field needs one line in the table in state_fields.cpp and nothing else.
#pragma once

#include <array>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "state/game_state.h"

namespace mirandel {

enum class FieldType { kByte, kShort, kLong, kFloat, kCurrency, kString };

// Where one element of a field lives in a particular GameState.
using ElementRef = std::variant<Byte*, Short*, Long*, float*, Currency*, std::string*>;

struct StateField {
    static constexpr std::size_t kMaxRank = 4;

    std::string_view name;
    FieldType type = FieldType::kByte;
    std::size_t rank = 0;              // 0 for a single value
    std::array<int, kMaxRank> dims{};  // extents in declared index order ([x][y] for the grids)
    ElementRef (*element)(GameState&, const int* index) = nullptr;  // index holds `rank` valid indices
    void (*writeJson)(const GameState&, std::string& out) = nullptr;
};

// Every field, in declaration order.
std::span<const StateField> stateFields();
// nullptr when there is no field of that name.
const StateField* findStateField(std::string_view name);

std::string_view fieldTypeName(FieldType t);

// Assigns one element from its text: a whole number for byte, short and long; a decimal number for float;
// yen with at most four decimals for currency; the text itself for string. Throws std::out_of_range for an
// index outside the field or a value outside its type's range, std::invalid_argument for a wrong number of
// indices or text that is not a number of the right kind. Nothing is changed when it throws.
void assignElement(GameState& s, const StateField& f, std::span<const int> index, std::string_view text);

// A JSON string literal: quotes, backslashes and control characters escaped, other UTF-8 kept as is.
std::string jsonString(std::string_view s);

// Extra members written after the fields: the name and its value as JSON text.
using JsonMember = std::pair<std::string, std::string>;

// The whole state as one JSON object, one member a line: arrays nested in declared index order, currency as
// a number of yen, float as the shortest text that reads back as the same float.
void writeStateJson(const GameState& s, std::ostream& out, std::span<const JsonMember> extra = {});

}  // namespace mirandel
