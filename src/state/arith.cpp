// Rounding conversions and fixed-point money.
#include "state/arith.h"

#include <climits>
#include <cmath>
#include <limits>

namespace mirandel {

double roundHalfEven(double v) {
    // nearbyint follows the current rounding mode, which the game never changes from round-to-nearest-even.
    return std::nearbyint(v);
}

namespace {
// Rounds first and range-checks the rounded value, so toByte(255.4) gives 255 while toByte(255.5)
// rounds to 256 and raises OverflowError; toByte(-0.4) rounds to -0, which passes and becomes 0.
template <typename T>
T convert(double v, const char* name) {
    if (std::isnan(v)) throw OverflowError(std::string("NaN into ") + name);
    double r = roundHalfEven(v);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        throw OverflowError(std::string("value does not fit ") + name);
    return static_cast<T>(r);
}
}  // namespace

std::uint8_t toByte(double v) {
    return convert<std::uint8_t>(v, "byte");
}
std::int16_t toShort(double v) {
    return convert<std::int16_t>(v, "short");
}
std::int32_t toLong(double v) {
    return convert<std::int32_t>(v, "long");
}

std::int32_t mulLong(std::int64_t a, std::int64_t b) {
    std::int64_t p = 0;
    // The product is checked first for int64 overflow, then for int32 range: 50,000 × 50,000 =
    // 2.5e9 raises.
    if (__builtin_mul_overflow(a, b, &p) || p < INT32_MIN || p > INT32_MAX)
        throw OverflowError("int32 product out of range");
    return static_cast<std::int32_t>(p);
}

std::int32_t addLong(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r) || r < INT32_MIN || r > INT32_MAX)
        throw OverflowError("int32 sum out of range");
    return static_cast<std::int32_t>(r);
}

std::int64_t divInt(std::int64_t a, std::int64_t b) {
    if (b == 0) throw OverflowError("division by zero");
    if (a == std::numeric_limits<std::int64_t>::min() && b == -1) throw OverflowError("division overflow");
    // Truncates toward zero: -7 / 2 gives -3, not -4.
    return a / b;
}

std::int64_t modInt(std::int64_t a, std::int64_t b) {
    if (b == 0) throw OverflowError("division by zero");
    // Any remainder by -1 is 0, and returning early keeps INT64_MIN % -1 from being evaluated.
    // Other remainders take the dividend's sign: -7 % 2 gives -1.
    if (b == -1) return 0;
    return a % b;
}

Currency Currency::fromYen(std::int64_t yen) {
    std::int64_t raw;
    // One yen is raw 10,000, so amounts beyond about 9.2e14 yen raise OverflowError.
    if (__builtin_mul_overflow(yen, kScale, &raw)) throw OverflowError("value does not fit currency");
    return fromRaw(raw);
}

Currency Currency::fromDouble(double yen) {
    if (std::isnan(yen)) throw OverflowError("NaN into currency");
    // Scales before rounding, so 1.23456 yen becomes raw 12346.
    double r = roundHalfEven(yen * kScale);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (r >= 9223372036854775808.0 || r < -9223372036854775808.0)
        throw OverflowError("value does not fit currency");
    return fromRaw(static_cast<std::int64_t>(r));
}

std::int64_t Currency::roundedYen() const {
    // Both parts truncate toward zero, and r takes raw_'s sign. Raw 25,000 gives q 2 and r 5,000;
    // that is exactly half with q even, so 2 stays. Raw 35,000 becomes 4. Raw -35,000 gives q -3,
    // which is odd, so it becomes -4.
    std::int64_t q = raw_ / kScale, r = raw_ % kScale;
    std::int64_t half = kScale / 2;
    if (r > half || (r == half && (q & 1))) ++q;
    if (r < -half || (r == -half && (q & 1))) --q;
    return q;
}

Currency Currency::floorYen() const {
    std::int64_t q = raw_ / kScale;
    // Truncation already floors positives. Raw -15,000 gives q -1 with a negative remainder, so
    // the result is -2 yen.
    if (raw_ % kScale < 0) --q;
    return fromYen(q);
}

Currency Currency::operator+(Currency o) const {
    std::int64_t r;
    if (__builtin_add_overflow(raw_, o.raw_, &r)) throw OverflowError("currency overflow");
    return fromRaw(r);
}

Currency Currency::operator-(Currency o) const {
    std::int64_t r;
    if (__builtin_sub_overflow(raw_, o.raw_, &r)) throw OverflowError("currency overflow");
    return fromRaw(r);
}

Currency Currency::operator-() const {
    // Subtracting from zero makes the most negative raw value raise OverflowError instead of
    // wrapping.
    return Currency() - *this;
}

Currency Currency::operator*(std::int64_t k) const {
    std::int64_t r;
    if (__builtin_mul_overflow(raw_, k, &r)) throw OverflowError("currency overflow");
    return fromRaw(r);
}

std::string Currency::text() const {
    // The magnitude is taken in unsigned arithmetic so that INT64_MIN negates without overflow.
    std::uint64_t mag = raw_ < 0 ? 0 - static_cast<std::uint64_t>(raw_) : static_cast<std::uint64_t>(raw_);
    std::string s = std::to_string(mag / kScale);
    std::uint64_t frac = mag % kScale;
    if (frac != 0) {
        // Adding kScale pads the fraction to four digits before the leading 1 is dropped. Raw
        // 12,345,000 gives frac 5,000, then "15000", then "5000", and trailing zeros trim it to
        // "1234.5".
        std::string f = std::to_string(frac + kScale).substr(1);
        while (f.back() == '0') f.pop_back();
        s += "." + f;
    }
    return raw_ < 0 ? "-" + s : s;
}

}  // namespace mirandel
