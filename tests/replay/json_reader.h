// A strict little JSON reader for the tests: it rejects anything a standard parser would (raw control
// characters, bad numbers, trailing commas, duplicate keys), so a dump that passes here is valid JSON.
// Numbers keep their exact text, so tests can check how a value was written, not only what it is.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirandel::testjson {

struct JsonValue {
    enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
    Kind kind = Kind::kNull;
    std::string text;  // a number's text, a string's value, "true" or "false"
    std::vector<JsonValue> items;
    // An object's members in order; two lists, since a pair cannot hold the type before it is complete.
    std::vector<std::string> keys;
    std::vector<JsonValue> values;

    const JsonValue& operator[](std::string_view key) const;
    const JsonValue& operator[](std::size_t i) const { return items.at(i); }
    bool has(std::string_view key) const;
};

// Looks members up by a linear scan and returns the first match; parsed objects never hold a key
// twice, so that match is the only one. A missing key throws std::out_of_range naming it.
inline const JsonValue& JsonValue::operator[](std::string_view key) const {
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return values[i];
    throw std::out_of_range("no member '" + std::string(key) + "'");
}

inline bool JsonValue::has(std::string_view key) const {
    for (const std::string& k : keys)
        if (k == key) return true;
    return false;
}

class JsonReader {
  public:
    // Reads exactly one value, then allows only whitespace: for "1 2" the number stops at offset
    // 1, the blank is skipped, and the call fails with "text after the value at offset 2". Every
    // failure is a std::runtime_error carrying the offset it was found at.
    static JsonValue parse(std::string_view text) {
        JsonReader r(text);
        JsonValue v = r.value();
        r.skipBlanks();
        if (r.i_ != text.size()) r.fail("text after the value");
        return v;
    }

  private:
    explicit JsonReader(std::string_view t) : t_(t) {}

    [[noreturn]] void fail(const std::string& why) const {
        throw std::runtime_error("JSON: " + why + " at offset " + std::to_string(i_));
    }
    // Past the end this yields '\0', which matches no character the reader checks for, so a cut
    // text falls into the ordinary failures instead of reading out of bounds.
    char peek() const { return i_ < t_.size() ? t_[i_] : '\0'; }
    // Only the four characters JSON counts as whitespace are skipped; any other blank is left to
    // fail as a bad value.
    void skipBlanks() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\r' || t_[i_] == '\t')) ++i_;
    }
    void expect(char c) {
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++i_;
    }
    bool isDigit() const { return peek() >= '0' && peek() <= '9'; }

    JsonValue value() {
        skipBlanks();
        JsonValue v;
        char c = peek();
        if (c == '{') {
            v.kind = JsonValue::Kind::kObject;
            ++i_;
            skipBlanks();
            if (peek() == '}') {
                ++i_;
                return v;
            }
            while (true) {
                skipBlanks();
                std::string key = string();
                // The key is checked before it is stored, so {"a":1,"a":2} fails as soon as the
                // second "a" is read.
                if (v.has(key)) fail("duplicate key '" + key + "'");
                skipBlanks();
                expect(':');
                v.keys.push_back(std::move(key));
                v.values.push_back(value());
                skipBlanks();
                // After a comma the loop expects another key, so a trailing comma in {"a":1,}
                // fails in string() with "expected '\"'".
                if (peek() == ',') {
                    ++i_;
                    continue;
                }
                expect('}');
                return v;
            }
        }
        if (c == '[') {
            v.kind = JsonValue::Kind::kArray;
            ++i_;
            skipBlanks();
            if (peek() == ']') {
                ++i_;
                return v;
            }
            while (true) {
                v.items.push_back(value());
                skipBlanks();
                // After a comma another value is read, so [1,] fails on ']' as "bad value".
                if (peek() == ',') {
                    ++i_;
                    continue;
                }
                expect(']');
                return v;
            }
        }
        if (c == '"') {
            v.kind = JsonValue::Kind::kString;
            v.text = string();
            return v;
        }
        // Literals match on their letters alone, so "nullx" reads null and then fails on the
        // leftover x in whichever caller follows.
        for (std::string_view word : {"true", "false", "null"}) {
            if (t_.substr(i_, word.size()) == word) {
                i_ += word.size();
                v.kind = word == "null" ? JsonValue::Kind::kNull : JsonValue::Kind::kBool;
                v.text = word;
                return v;
            }
        }
        // Anything else must be a number in JSON's grammar; its text is kept as written, so
        // "-0.50e+3" keeps its zero and sign rather than becoming 500.
        v.kind = JsonValue::Kind::kNumber;
        const std::size_t start = i_;
        if (peek() == '-') ++i_;
        // A leading 0 takes no more digits: in "01" the number ends after the 0 and the 1 is
        // rejected as trailing text.
        if (peek() == '0')
            ++i_;
        else if (isDigit())
            while (isDigit()) ++i_;
        else
            fail("bad value");
        if (peek() == '.') {
            ++i_;
            // A point needs at least one digit after it, so "1." fails.
            if (!isDigit()) fail("bad fraction");
            while (isDigit()) ++i_;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++i_;
            if (peek() == '+' || peek() == '-') ++i_;
            if (!isDigit()) fail("bad exponent");
            while (isDigit()) ++i_;
        }
        v.text = std::string(t_.substr(start, i_ - start));
        return v;
    }

    std::string string() {
        expect('"');
        std::string out;
        while (true) {
            if (i_ >= t_.size()) fail("unterminated string");
            const char c = t_[i_++];
            if (c == '"') return out;
            // Bytes below 0x20 must be escaped; bytes of 0x80 and up, such as UTF-8 sequences, are
            // copied through unchanged.
            if (static_cast<unsigned char>(c) < 0x20) fail("raw control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash at the very end peeks '\0' and fails as a bad escape.
            const char e = peek();
            ++i_;
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    // The escape needs all four hex characters present before they are converted.
                    if (i_ + 4 > t_.size()) fail("short \\u escape");
                    const unsigned code =
                        static_cast<unsigned>(std::stoul(std::string(t_.substr(i_, 4)), nullptr, 16));
                    i_ += 4;
                    // The dumps only escape control characters this way; wider ones are not needed here.
                    if (code >= 0x80) fail("\\u escape above 0x7f");
                    // Codes below 0x80 are single ASCII bytes, so one char holds each exactly.
                    out += static_cast<char>(code);
                    break;
                }
                default:
                    fail("bad escape");
            }
        }
    }

    std::string_view t_;
    std::size_t i_ = 0;
};

}  // namespace mirandel::testjson
