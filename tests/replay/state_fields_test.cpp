// The GameState field table: assignment from text lands on the right element with the right range checks,
// and the JSON dump is valid, complete and exact.
#include "state/state_fields.h"

#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <limits>
#include <sstream>
#include <vector>

#include "json_reader.h"

namespace mirandel {
namespace {

using testjson::JsonReader;
using testjson::JsonValue;

// Serializes the whole state to JSON text so that two states can be compared as plain strings; the
// rejection test relies on this to prove that a refused assignment changed nothing.
std::string dumpText(const GameState& s) {
    std::ostringstream out;
    writeStateJson(s, out);
    return out.str();
}

// One assignment case: an index path with one entry per dimension (empty for a scalar), the text
// to parse, and a predicate that reads back exactly the element expected to change.
struct AssignCase {
    const char* field;
    std::vector<int> index;
    const char* text;
    std::function<bool(const GameState&)> landed;
};

// Each case writes into a fresh default GameState, so its predicate sees only its own write.
// Values sit at their types' bounds. Currency keeps four decimal places in its raw integer:
// "-12.3456" becomes raw -123456, and 922337203685477.5807 becomes the largest int64.
TEST(StateFields, AssignmentLandsOnTheNamedElement) {
    const std::vector<AssignCase> cases = {
        // Grids are [x][y]: the first index is the column.
        {"tileMap", {3, 5}, "255", [](const GameState& s) { return s.tileMap[3][5] == 255; }},
        {"tileVisitors",
         {15, 0},
         "-2147483648",
         [](const GameState& s) { return s.tileVisitors[15][0] == INT32_MIN; }},
        {"rankHistory", {7, 19}, "-32768", [](const GameState& s) { return s.rankHistory[7][19] == -32768; }},
        {"monthHistory",
         {1, 0},
         "5",
         [](const GameState& s) { return s.monthHistory[1][0] == Currency::fromYen(5); }},
        {"admissionFee", {}, "32767", [](const GameState& s) { return s.admissionFee == 32767; }},
        {"visitors", {}, "2147483647", [](const GameState& s) { return s.visitors == INT32_MAX; }},
        {"popularity", {}, "0.1", [](const GameState& s) { return s.popularity == 0.1f; }},
        {"adEffect", {3}, "-2.5e3", [](const GameState& s) { return s.adEffect[3] == -2500.0f; }},
        {"funds", {}, "-12.3456", [](const GameState& s) { return s.funds.raw() == -123456; }},
        {"funds",
         {},
         "922337203685477.5807",
         [](const GameState& s) { return s.funds.raw() == std::numeric_limits<std::int64_t>::max(); }},
        {"adCost",
         {},
         "-922337203685477.5808",
         [](const GameState& s) { return s.adCost.raw() == std::numeric_limits<std::int64_t>::min(); }},
        {"slotLabels",
         {3},
         "夢の \"国\"",
         [](const GameState& s) { return s.slotLabels[3] == "夢の \"国\""; }},
    };
    for (const AssignCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text);
        GameState s;
        // ASSERT stops this case when the name is missing from the table, before the pointer is
        // dereferenced.
        const StateField* f = findStateField(c.field);
        ASSERT_NE(f, nullptr);
        assignElement(s, *f, c.index, c.text);
        EXPECT_TRUE(c.landed(s));
    }
}

// Picks the exception expected. out_of_range covers a value or index beyond the field's bounds.
// invalid_argument covers malformed text, an index path of the wrong length, or bytes the field
// cannot hold.
struct RejectCase {
    const char* field;
    std::vector<int> index;
    const char* text;
    bool outOfRange;  // else invalid_argument
};

TEST(StateFields, RejectsWhatTheFieldCannotHoldAndLeavesTheStateAlone) {
    // Funds with five decimals ("1.23456") are invalid, not rounded, since Currency holds four. A
    // float too large ("1e39") is out of range, while "nan" and "inf" are malformed.
    const std::vector<RejectCase> cases = {
        {"tileMap", {0, 0}, "256", true},
        {"tileMap", {0, 0}, "-1", true},
        {"tileMap", {16, 0}, "1", true},
        {"tileMap", {0, -1}, "1", true},
        {"tileMap", {0}, "1", false},
        {"gameMode", {0}, "1", false},
        {"gameMode", {}, "x", false},
        {"gameMode", {}, "1.5", false},
        {"gameMode", {}, "", false},
        {"gameMode", {}, "+1", false},
        {"admissionFee", {}, "32768", true},
        {"feeLastMonth", {}, "-32769", true},
        {"visitors", {}, "2147483648", true},
        {"visitors", {}, "99999999999999999999999", true},
        {"popularity", {}, "abc", false},
        {"popularity", {}, "nan", false},
        {"popularity", {}, "inf", false},
        {"popularity", {}, "1e39", true},
        {"funds", {}, "1.23456", false},
        {"funds", {}, "1.", false},
        {"funds", {}, "1e3", false},
        {"funds", {}, "--1", false},
        {"funds", {}, "922337203685477.5808", true},
        {"funds", {}, "99999999999999999999", true},
        {"appDir", {}, "\xff\xfe", false},
    };
    // Every case shares one newGame state, checked against the same dump after each throw. A
    // partial write would fail here and would also skew every later case.
    GameState s;
    newGame(s);
    const std::string before = dumpText(s);
    for (const RejectCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text);
        const StateField* f = findStateField(c.field);
        ASSERT_NE(f, nullptr);
        if (c.outOfRange) {
            EXPECT_THROW(assignElement(s, *f, c.index, c.text), std::out_of_range);
        } else {
            EXPECT_THROW(assignElement(s, *f, c.index, c.text), std::invalid_argument);
        }
        EXPECT_EQ(dumpText(s), before);
    }
}

TEST(StateFields, RangeMessageNamesTheFieldAndTheRange) {
    GameState s;
    try {
        // 300 does not fit the byte range 0..255, and the message must carry both the field name
        // and that range.
        assignElement(s, *findStateField("tileFee"), std::vector<int>{1, 2}, "300");
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("tileFee"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("0..255"), std::string::npos) << e.what();
    }
}

// Returns 0 for anything that is not an array, so a wrong shape fails as a count mismatch instead
// of indexing missing items.
std::size_t count(const JsonValue& v) {
    return v.kind == JsonValue::Kind::kArray ? v.items.size() : 0;
}

TEST(StateFields, JsonHoldsEveryFieldInItsShapeAndExactForm) {
    GameState s;
    newGame(s);
    s.tileMap[2][9] = 200;
    s.rankHistory[6][18] = -7;
    // Raw 12,345,000 divided by 10,000 is 1234.5 yen, which must print without trailing zeros.
    s.funds = Currency::fromRaw(12'345'000);  // 1234.5 yen
    s.adCost = Currency::fromYen(-5'000'000);
    s.popularity = 1.0f / 3.0f;
    s.adEffect[1] = 0.1f;
    s.adEffect[2] = 1e20f;
    s.slotLabels[0] = "a\"b\\c\nd\x01 パーク";

    // Extra members are written after the table's fields, so the key count is one more than the
    // field count.
    const std::vector<JsonMember> extra = {{"effects", "[1,2]"}};
    std::ostringstream out;
    writeStateJson(s, out, extra);
    const JsonValue j = JsonReader::parse(out.str());

    ASSERT_EQ(j.keys.size(), stateFields().size() + 1);
    for (const StateField& f : stateFields()) EXPECT_TRUE(j.has(f.name)) << f.name;
    EXPECT_EQ(j["effects"][1].text, "2");

    // Nested in declared index order.
    ASSERT_EQ(count(j["tileMap"]), 16u);
    ASSERT_EQ(count(j["tileMap"][2]), 16u);
    EXPECT_EQ(j["tileMap"][2][9].text, "200");
    EXPECT_EQ(j["tileMap"][8][15].text, "1");  // the entrance road
    ASSERT_EQ(count(j["rankHistory"]), 8u);
    ASSERT_EQ(count(j["rankHistory"][0]), 20u);
    EXPECT_EQ(j["rankHistory"][6][18].text, "-7");
    EXPECT_EQ(count(j["monthHistory"]), 2u);
    EXPECT_EQ(count(j["slotLabels"]), 4u);

    // Currency as yen without trailing zeros; floats as the shortest text that reads back the same.
    EXPECT_EQ(j["funds"].text, "1234.5");
    EXPECT_EQ(j["adCost"].text, "-5000000");
    EXPECT_EQ(j["adEffect"][1].text, "0.1");
    float back = 0;
    const std::string& third = j["popularity"].text;
    // The text must parse back to the identical float. The 11-character cap admits the shortest
    // round-trip form but rejects a long fixed-precision print.
    std::from_chars(third.data(), third.data() + third.size(), back);
    EXPECT_EQ(back, 1.0f / 3.0f);
    EXPECT_LE(third.size(), 11u) << third;
    // A large float is expected in exponent form, not written out digit by digit.
    EXPECT_EQ(j["adEffect"][2].text, "1e+20");

    EXPECT_EQ(j["slotLabels"][0].text, s.slotLabels[0]);
    EXPECT_NE(out.str().find("\"a\\\"b\\\\c\\nd\\u0001 パーク\""), std::string::npos);
}

}  // namespace
}  // namespace mirandel
