// The GameState field table and the text and JSON conversions built on it. The table's entries are made
// from member pointers, so each field's type and shape come from its declaration and cannot drift from it.
#include "state/state_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "state/number_text.h"
#include "state/text.h"

namespace mirandel {

namespace {

// Peels std::array layers off a member's type: the primary template is the leaf, with rank 0 and
// no extents to record.
template <typename T>
struct ArrayShape {
    using Leaf = T;
    static constexpr std::size_t rank = 0;
    static constexpr void fill(std::array<int, StateField::kMaxRank>&, std::size_t) {}
};

// Each array layer adds one to the rank and writes its extent at position at, outermost first. For
// std::array<std::array<Short, 3>, 2> the leaf is Short, the rank is 2 and the extents are {2, 3},
// with the rest of dims left at zero.
template <typename T, std::size_t N>
struct ArrayShape<std::array<T, N>> {
    using Leaf = typename ArrayShape<T>::Leaf;
    static constexpr std::size_t rank = 1 + ArrayShape<T>::rank;
    static constexpr void fill(std::array<int, StateField::kMaxRank>& dims, std::size_t at) {
        dims[at] = static_cast<int>(N);
        ArrayShape<T>::fill(dims, at + 1);
    }
};

template <typename T>
constexpr bool kIsArray = ArrayShape<T>::rank > 0;

// Maps a leaf type to its FieldType by exact type. Both this tag and the pointer elementIn returns
// come from the same leaf type, so they name the same alternative.
template <typename T>
constexpr FieldType fieldTypeOf() {
    if constexpr (std::same_as<T, Byte>)
        return FieldType::kByte;
    else if constexpr (std::same_as<T, Short>)
        return FieldType::kShort;
    else if constexpr (std::same_as<T, Long>)
        return FieldType::kLong;
    else if constexpr (std::same_as<T, float>)
        return FieldType::kFloat;
    else if constexpr (std::same_as<T, Currency>)
        return FieldType::kCurrency;
    else {
        // Any other element type needs its own FieldType, parser and JSON form before it can be listed.
        static_assert(std::same_as<T, std::string>, "GameState field of a type the table cannot handle");
        return FieldType::kString;
    }
}

// Follows one index per array layer, outermost first, and returns a pointer to the leaf. It trusts
// index to hold as many in-range indices as the type has layers; assignElement checks that
// beforehand.
template <typename T>
ElementRef elementIn(T& v, const int* index) {
    if constexpr (kIsArray<T>)
        return elementIn(v[static_cast<std::size_t>(*index)], index + 1);
    else
        return ElementRef(&v);
}

// Whole numbers are written as decimal digits by std::to_string.
void appendJson(std::string& out, Byte v) {
    out += std::to_string(v);
}
void appendJson(std::string& out, Short v) {
    out += std::to_string(v);
}
void appendJson(std::string& out, Long v) {
    out += std::to_string(v);
}
// Currency is written through its own text(), so the JSON holds whatever number of yen that
// produces.
void appendJson(std::string& out, Currency v) {
    out += v.text();
}
// Strings go through jsonString, so quotes, backslashes and control characters are escaped.
void appendJson(std::string& out, const std::string& v) {
    out += jsonString(v);
}

void appendJson(std::string& out, float v) {
    // JSON has no infinities or NaN; null marks one rather than writing a document nothing can read.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    out += floatShortestText(v);
}

// Arrays nest as JSON arrays in declared index order, recursing into inner arrays. A 2 x 3 member
// becomes [[a,b,c],[d,e,f]], with the first index choosing the inner array.
template <typename T, std::size_t N>
void appendJson(std::string& out, const std::array<T, N>& a) {
    out += '[';
    for (std::size_t i = 0; i < N; ++i) {
        if (i) out += ',';
        appendJson(out, a[i]);
    }
    out += ']';
}

// There is one instantiation per member. The member pointer is a template argument, so the
// function has the plain signature that StateField stores as a function pointer.
template <auto Member>
ElementRef elementOf(GameState& s, const int* index) {
    return elementIn(s.*Member, index);
}

template <auto Member>
void writeJsonOf(const GameState& s, std::string& out) {
    appendJson(out, s.*Member);
}

// Recovers the member's declared type M from a pointer to a member of GameState.
template <typename M>
struct MemberType;
template <typename M>
struct MemberType<M GameState::*> {
    using type = M;
};

// Builds a table entry at compile time from a member pointer. The leaf type gives the FieldType,
// ArrayShape gives the rank and extents, and the two accessors are this member's own
// instantiations.
template <auto Member>
constexpr StateField makeField(std::string_view name) {
    using M = typename MemberType<decltype(Member)>::type;
    using Shape = ArrayShape<M>;
    // A member nested deeper than kMaxRank would not fit in dims, so the build stops here instead.
    static_assert(Shape::rank <= StateField::kMaxRank, "raise StateField::kMaxRank");
    StateField f;
    f.name = name;
    f.type = fieldTypeOf<typename Shape::Leaf>();
    f.rank = Shape::rank;
    Shape::fill(f.dims, 0);
    f.element = &elementOf<Member>;
    f.writeJson = &writeJsonOf<Member>;
    return f;
}

// The entry's name is the member's own spelling, so the two cannot differ.
#define MIRANDEL_STATE_FIELD(member) makeField<&GameState::member>(#member)

// One line a field, in declaration order.
// clang-format off
constexpr std::array kFields = {
    MIRANDEL_STATE_FIELD(tileMap),
    MIRANDEL_STATE_FIELD(tileFee),
    MIRANDEL_STATE_FIELD(tileVisitors),
    MIRANDEL_STATE_FIELD(roadCrowd),
    MIRANDEL_STATE_FIELD(tileAux),
    MIRANDEL_STATE_FIELD(funds),
    MIRANDEL_STATE_FIELD(salesByKind),
    MIRANDEL_STATE_FIELD(monthHistory),
    MIRANDEL_STATE_FIELD(adCost),
    MIRANDEL_STATE_FIELD(monthCosts),
    MIRANDEL_STATE_FIELD(devInvested),
    MIRANDEL_STATE_FIELD(monthsElapsed),
    MIRANDEL_STATE_FIELD(admissionFee),
    MIRANDEL_STATE_FIELD(feeLastMonth),
    MIRANDEL_STATE_FIELD(devBudget),
    MIRANDEL_STATE_FIELD(staffCount),
    MIRANDEL_STATE_FIELD(staffTotal),
    MIRANDEL_STATE_FIELD(adCount),
    MIRANDEL_STATE_FIELD(adEffect),
    MIRANDEL_STATE_FIELD(adFreshness),
    MIRANDEL_STATE_FIELD(attractionCount),
    MIRANDEL_STATE_FIELD(parkFlags),
    MIRANDEL_STATE_FIELD(devMonths),
    MIRANDEL_STATE_FIELD(devStage),
    MIRANDEL_STATE_FIELD(gameMode),
    MIRANDEL_STATE_FIELD(storyProgress),
    MIRANDEL_STATE_FIELD(adviceGiven),
    MIRANDEL_STATE_FIELD(hintIndex),
    MIRANDEL_STATE_FIELD(lastUpkeep),
    MIRANDEL_STATE_FIELD(visitors),
    MIRANDEL_STATE_FIELD(popularity),
    MIRANDEL_STATE_FIELD(surveyScore),
    MIRANDEL_STATE_FIELD(rankHistory),
    MIRANDEL_STATE_FIELD(parkStats),
    MIRANDEL_STATE_FIELD(uiMode),
    MIRANDEL_STATE_FIELD(selection),
    MIRANDEL_STATE_FIELD(kindLevel),
    MIRANDEL_STATE_FIELD(undoTile),
    MIRANDEL_STATE_FIELD(undoVisitors),
    MIRANDEL_STATE_FIELD(undoFee),
    MIRANDEL_STATE_FIELD(undoAvailable),
    MIRANDEL_STATE_FIELD(rightButton),
    MIRANDEL_STATE_FIELD(pickState),
    MIRANDEL_STATE_FIELD(currentSlot),
    MIRANDEL_STATE_FIELD(slotLabels),
    MIRANDEL_STATE_FIELD(soundId),
    MIRANDEL_STATE_FIELD(appDir),
    MIRANDEL_STATE_FIELD(incident),
    MIRANDEL_STATE_FIELD(toiletCount),
    MIRANDEL_STATE_FIELD(natureCount),
    MIRANDEL_STATE_FIELD(parkArea),
    MIRANDEL_STATE_FIELD(attractionFeeSum),
    MIRANDEL_STATE_FIELD(levelSum),
    MIRANDEL_STATE_FIELD(kindCount),
    MIRANDEL_STATE_FIELD(castleScore),
    MIRANDEL_STATE_FIELD(restaurantCount),
    MIRANDEL_STATE_FIELD(shopCount),
    MIRANDEL_STATE_FIELD(breakdownCount),
    MIRANDEL_STATE_FIELD(customersScore),
};
// clang-format on

#undef MIRANDEL_STATE_FIELD

// Counts GameState's members by trying ever longer brace initialisers; a member added to GameState but
// not to the table above then stops the build here instead of silently missing from every dump.
struct AnyMember {
    // The operator is declared but never defined. It only has to convert to any member type inside
    // an unevaluated requires expression.
    template <typename T>
    operator T() const;
};

template <typename T, std::size_t... I>
constexpr bool bracesWith(std::index_sequence<I...>) {
    return requires {
        T{(void(I), AnyMember{})...};
    };
}

// Adds one initialiser at a time and returns the last count that still compiled. With six members,
// seven initialisers fail and the answer is 6.
template <typename T, std::size_t N = 0>
constexpr std::size_t memberCount() {
    if constexpr (!bracesWith<T>(std::make_index_sequence<N + 1>{}))
        return N;
    else
        return memberCount<T, N + 1>();
}

static_assert(std::is_aggregate_v<GameState>,
              "the field count check below needs GameState to stay a plain record");
static_assert(memberCount<GameState>() == kFields.size(),
              "every GameState field needs its line in the table in state_fields.cpp");

[[noreturn]] void outOfRange(const StateField& f, std::string_view text, std::string_view range) {
    throw std::out_of_range("value " + std::string(text) + " is outside " + std::string(range) + " for " +
                            std::string(fieldTypeName(f.type)) + " field '" + std::string(f.name) + "'");
}

[[noreturn]] void notNumber(const StateField& f, std::string_view text, std::string_view kind) {
    throw std::invalid_argument("'" + std::string(text) + "' is not " + std::string(kind) + " for " +
                                std::string(fieldTypeName(f.type)) + " field '" + std::string(f.name) + "'");
}

// Reads into int64 first so that one parser serves every whole type, then narrows after the range
// check. from_chars accepts no leading plus sign or spaces.
template <typename T>
T parseWhole(const StateField& f, std::string_view text) {
    constexpr auto lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    const std::string range = std::to_string(lo) + ".." + std::to_string(hi);
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // A number too long even for int64 is reported as out of range, not as text that is not a
    // number.
    if (ec == std::errc::result_out_of_range) outOfRange(f, text, range);
    // Trailing text such as "12x" leaves end short of the text's end and is refused, as is empty
    // text.
    if (ec != std::errc() || end != text.data() + text.size()) notNumber(f, text, "a whole number");
    // For example, "-1" reads fine as int64 but fails here for any type whose lo is 0.
    if (v < lo || v > hi) outOfRange(f, text, range);
    return static_cast<T>(v);
}

// Accepts only text that is read in full to a finite value. The out-of-range check comes first, so
// an overflow is reported as such.
float parseFloat(const StateField& f, std::string_view text) {
    const NumberParse<float> r = parseFloatText(text);
    const float v = r.value;
    if (r.ec == std::errc::result_out_of_range) outOfRange(f, text, "the range of a float");
    if (r.ec != std::errc() || r.used != text.size() || !std::isfinite(v))
        notNumber(f, text, "a finite number");
    return v;
}

// Yen as written: an optional minus, whole yen, and up to four decimals (the currency's own precision).
Currency parseCurrency(const StateField& f, std::string_view text) {
    const char* kind = "a number of yen with at most four decimals";
    // Builds the magnitude in ten-thousandths of a yen. "-12.5" gives digits 1, 2 and 5, then
    // three padding zeros, so the magnitude is 125000 and raw is -125000.
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    // A sign with no digit after it, a leading dot and empty text are all refused here.
    if (!isDigit(i)) notNumber(f, text, kind);
    std::uint64_t magnitude = 0;
    bool overflow = false;
    // Multiplies then adds with overflow flags, so an overlong digit string is reported as out of
    // range rather than wrapping.
    auto addDigit = [&](char c) {
        overflow |= __builtin_mul_overflow(magnitude, std::uint64_t{10}, &magnitude);
        overflow |= __builtin_add_overflow(magnitude, static_cast<std::uint64_t>(c - '0'), &magnitude);
    };
    for (; isDigit(i); ++i) addDigit(text[i]);
    int decimals = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        // A trailing dot, as in "12.", is refused; at least one decimal digit must follow it.
        if (!isDigit(i)) notNumber(f, text, kind);
        for (; isDigit(i); ++i, ++decimals) addDigit(text[i]);
        if (decimals > 4) notNumber(f, text, kind);
    }
    if (i != text.size()) notNumber(f, text, kind);
    // Pads to exactly four decimals, so "3" and "3.0000" both give 30000.
    for (; decimals < 4; ++decimals) addDigit('0');
    // The negative side reaches one further. -922337203685477.5808, which is raw int64 minimum, is
    // accepted, while the same value without the minus is not.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    if (overflow || magnitude > limit) outOfRange(f, text, "the range of a currency");
    // 0 - magnitude wraps in unsigned arithmetic, so the conversion yields the negative value even
    // for a magnitude of 2^63.
    const auto raw =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return Currency::fromRaw(raw);
}

}  // namespace

std::span<const StateField> stateFields() {
    return kFields;
}

// A linear search in declaration order that returns the first entry with that name; names are the
// members' own spellings.
const StateField* findStateField(std::string_view name) {
    auto it =
        std::find_if(kFields.begin(), kFields.end(), [&](const StateField& f) { return f.name == name; });
    return it == kFields.end() ? nullptr : &*it;
}

std::string_view fieldTypeName(FieldType t) {
    switch (t) {
        case FieldType::kByte:
            return "byte";
        case FieldType::kShort:
            return "short";
        case FieldType::kLong:
            return "long";
        case FieldType::kFloat:
            return "float";
        case FieldType::kCurrency:
            return "currency";
        case FieldType::kString:
            return "string";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

// Checks run in order: the index count, then each index against its extent, then the value. The
// message therefore names the first problem found.
void assignElement(GameState& s, const StateField& f, std::span<const int> index, std::string_view text) {
    if (index.size() != f.rank)
        throw std::invalid_argument("field '" + std::string(f.name) + "' takes " + std::to_string(f.rank) +
                                    (f.rank == 1 ? " index" : " indices") + ", not " +
                                    std::to_string(index.size()));
    // For example, an extent of 16 admits indices 0..15, so an index of 16 or -1 fails here.
    for (std::size_t k = 0; k < f.rank; ++k)
        if (index[k] < 0 || index[k] >= f.dims[k])
            throw std::out_of_range("index " + std::to_string(index[k]) + " of field '" +
                                    std::string(f.name) + "' is outside 0.." + std::to_string(f.dims[k] - 1));
    // Parse fully before touching the state, so that a rejected value leaves it as it was.
    ElementRef target = f.element(s, index.data());
    // The std::get alternative matches f.type, because makeField took both from the same leaf
    // type.
    switch (f.type) {
        case FieldType::kByte:
            *std::get<Byte*>(target) = parseWhole<Byte>(f, text);
            break;
        case FieldType::kShort:
            *std::get<Short*>(target) = parseWhole<Short>(f, text);
            break;
        case FieldType::kLong:
            *std::get<Long*>(target) = parseWhole<Long>(f, text);
            break;
        case FieldType::kFloat:
            *std::get<float*>(target) = parseFloat(f, text);
            break;
        case FieldType::kCurrency:
            *std::get<Currency*>(target) = parseCurrency(f, text);
            break;
        case FieldType::kString:
            // decodeUtf8 serves only as a check; its result is dropped and the text is stored
            // unchanged.
            try {
                decodeUtf8(text);
            } catch (const EncodingError&) {
                throw std::invalid_argument("text for string field '" + std::string(f.name) +
                                            "' is not UTF-8");
            }
            *std::get<std::string*>(target) = std::string(text);
            break;
    }
}

// Works byte by byte. Bytes from 0x80 up pass through untouched, which keeps multi-byte UTF-8
// sequences whole.
std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xF];
                    out += kHex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

// Builds the whole document in one string and writes it to the stream once, at the end.
void writeStateJson(const GameState& s, std::ostream& out, std::span<const JsonMember> extra) {
    std::string text = "{\n";
    bool first = true;
    // Opens each member: a comma and newline before every member but the first, two spaces of
    // indent, the quoted name, then a colon.
    auto member = [&](std::string_view name) {
        text += first ? "  " : ",\n  ";
        first = false;
        text += jsonString(name);
        text += ": ";
    };
    for (const StateField& f : kFields) {
        member(f.name);
        f.writeJson(s, text);
    }
    // Extra names are escaped, but extra values are pasted as given, so they must already be JSON
    // text.
    for (const auto& [name, value] : extra) {
        member(name);
        text += value;
    }
    text += "\n}\n";
    out << text;
}

}  // namespace mirandel
