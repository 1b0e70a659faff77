// Floating-point text through the C library's exact printf and strtod, shaped to match the standard's
// shortest and general forms digit for digit.
#include "state/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace mirandel {

namespace {

// A float's shortest decimal digits that read back as the same float: digits d1 d2 ... meaning
// d1.d2... x 10^exponent.
struct Shortest {
    std::string digits;
    int exponent = 0;
};

// Splits printf's "%.*e" output ("d.ddde+XX") into digits and exponent.
Shortest splitScientific(const char* text) {
    Shortest s;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') s.digits += *p;
    if (*p == 'e') s.exponent = std::atoi(p + 1);
    return s;
}

float readBack(const Shortest& s) {
    std::string text = s.digits;
    text += 'e';
    text += std::to_string(s.exponent - int(s.digits.size()) + 1);
    return std::strtof(text.c_str(), nullptr);
}

// The digits one unit in the last place up or down, as the neighbours of printf's correctly rounded choice.
Shortest neighbour(Shortest s, int step) {
    unsigned long long m = std::stoull(s.digits);
    m = step > 0 ? m + 1 : m - 1;
    std::string d = std::to_string(m);
    if (d.size() > s.digits.size()) {
        d.pop_back();
        ++s.exponent;
    } else if (d.size() < s.digits.size() || d[0] == '0') {
        d += '9';
        --s.exponent;
    }
    s.digits = d;
    return s;
}

// The shortest digits of a finite, non-zero magnitude; among several of that length, the nearest to it.
Shortest shortestDigits(float v) {
    char buf[64];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, static_cast<double>(v));
        const Shortest rounded = splitScientific(buf);
        if (readBack(rounded) == v) return rounded;
        // Next to a power of two the float's interval is lopsided: a neighbour can read back where the
        // nearest does not.
        if (precision > 1) {
            Shortest best;
            double bestDistance = std::numeric_limits<double>::infinity();
            for (int step : {-1, 1}) {
                const Shortest n = neighbour(rounded, step);
                if (readBack(n) != v) continue;
                std::string t = n.digits + "e" + std::to_string(n.exponent - int(n.digits.size()) + 1);
                const double distance = std::fabs(std::strtod(t.c_str(), nullptr) - double(v));
                if (distance < bestDistance) best = n, bestDistance = distance;
            }
            if (!best.digits.empty()) return best;
        }
    }
    std::snprintf(buf, sizeof buf, "%.8e", static_cast<double>(v));
    return splitScientific(buf);
}

Shortest trimmed(Shortest s) {
    while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
    return s;
}

// A whole number whose shortest digits end before its units is written exactly: every such text has the
// same length, and the exact one is the nearest.
std::string fixedForm(const Shortest& s, float magnitude) {
    const int n = int(s.digits.size());
    if (n <= s.exponent + 1) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(magnitude));
        return buf;
    }
    // Built by appending: GCC 12 warns (-Wrestrict) about a literal + std::string in optimised builds.
    std::string out;
    if (s.exponent < 0) {
        out = "0.";
        out.append(std::size_t(-s.exponent - 1), '0');
        out += s.digits;
        return out;
    }
    out.assign(s.digits, 0, std::size_t(s.exponent + 1));
    out += '.';
    out.append(s.digits, std::size_t(s.exponent + 1));
    return out;
}

std::string scientificForm(const Shortest& s) {
    std::string out(1, s.digits[0]);
    if (s.digits.size() > 1) {
        out += '.';
        out.append(s.digits, 1);
    }
    out += s.exponent < 0 ? "e-" : "e+";
    const int e = std::abs(s.exponent);
    if (e < 10) out += '0';
    out += std::to_string(e);
    return out;
}

// Shared by both forms: the sign, zero, and the text of what is not finite.
template <typename Form>
std::string floatText(float v, Form form) {
    std::string sign = std::signbit(v) ? "-" : "";
    if (std::isnan(v)) return sign + "nan";
    if (std::isinf(v)) return sign + "inf";
    if (v == 0) return sign + "0";
    return sign + form(trimmed(shortestDigits(std::fabs(v))), std::fabs(v));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool startsWithWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(text[i]) != word[i]) return false;
    return true;
}

// The length of the number at the start of text (after an optional minus), 0 when there is none.
std::size_t numberLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const std::string_view rest = text.substr(i);
    if (startsWithWord(rest, "infinity")) return i + 8;
    if (startsWithWord(rest, "inf")) return i + 3;
    if (startsWithWord(rest, "nan")) {
        std::size_t k = i + 3;
        if (k < text.size() && text[k] == '(') {
            std::size_t j = k + 1;
            while (j < text.size() &&
                   (isDigit(text[j]) || text[j] == '_' || (lower(text[j]) >= 'a' && lower(text[j]) <= 'z')))
                ++j;
            if (j < text.size() && text[j] == ')') k = j + 1;
        }
        return k;
    }
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

bool hasNonZeroDigit(std::string_view number) {
    for (char c : number) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

template <typename T, typename Convert>
NumberParse<T> parseNumber(std::string_view text, Convert convert) {
    NumberParse<T> r;
    r.used = numberLength(text);
    if (r.used == 0) {
        r.ec = std::errc::invalid_argument;
        return r;
    }
    const std::string number(text.substr(0, r.used));
    errno = 0;
    const T v = convert(number.c_str());
    const bool spelledInfinite = number.find_first_of("iI") != std::string::npos;
    if ((std::isinf(v) && !spelledInfinite) || (v == 0 && hasNonZeroDigit(number) && !spelledInfinite &&
                                                number.find_first_of("nN") == std::string::npos)) {
        r.ec = std::errc::result_out_of_range;
        return r;
    }
    // A NaN's payload is not read: the standard gives the plain quiet NaN.
    r.value = std::isnan(v) ? std::copysign(std::numeric_limits<T>::quiet_NaN(), v) : v;
    return r;
}

}  // namespace

std::string floatFixedText(float v) {
    return floatText(v, [](const Shortest& s, float magnitude) { return fixedForm(s, magnitude); });
}

std::string floatShortestText(float v) {
    return floatText(v, [](const Shortest& s, float magnitude) {
        std::string fixed = fixedForm(s, magnitude), scientific = scientificForm(s);
        return scientific.size() < fixed.size() ? scientific : fixed;
    });
}

std::string doubleGeneralText(double v, int precision) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*g", precision, v);
    return buf;
}

NumberParse<float> parseFloatText(std::string_view text) {
    return parseNumber<float>(text, [](const char* s) { return std::strtof(s, nullptr); });
}

NumberParse<double> parseDoubleText(std::string_view text) {
    return parseNumber<double>(text, [](const char* s) { return std::strtod(s, nullptr); });
}

}  // namespace mirandel
