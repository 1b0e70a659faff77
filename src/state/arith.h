// The game's arithmetic: fixed-point Currency, rounding conversions that refuse values they cannot hold,
// and integer division as the game counts it. Every rounding in the game goes through here.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace mirandel {

// Raised when a value does not fit the type it is converted into; inside a business month it ends the game.
class OverflowError : public std::runtime_error {
  public:
    explicit OverflowError(const std::string& what) : std::runtime_error(what) {}
};

// Round half to even, as every conversion of the game does (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double v);

std::uint8_t toByte(double v);   // 0..255
std::int16_t toShort(double v);  // -32768..32767
std::int32_t toLong(double v);   // -2^31..2^31-1

// int32 arithmetic whose result must stay an int32 ("computed in int32"); out of range raises OverflowError.
std::int32_t mulLong(std::int64_t a, std::int64_t b);
std::int32_t addLong(std::int64_t a, std::int64_t b);

// Truncating division and remainder (toward zero, like C++), with a zero divisor reported as overflow.
std::int64_t divInt(std::int64_t a, std::int64_t b);
std::int64_t modInt(std::int64_t a, std::int64_t b);

// Yen amount in signed 64-bit fixed point with four decimal places.
class Currency {
  public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    static Currency fromYen(std::int64_t yen);  // fails when out of range
    static Currency fromDouble(
        double yen);  // rounds half to even at the fourth decimal; fails when out of range

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / kScale; }
    // Whole yen rounded half to even.
    std::int64_t roundedYen() const;
    // The largest whole amount of yen not above the value.
    Currency floorYen() const;

    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    Currency operator*(std::int64_t k) const;
    constexpr auto operator<=>(const Currency&) const = default;

    // Decimal text without separators: "-5000000", "1234.5".
    std::string text() const;

  private:
    std::int64_t raw_ = 0;
};

}  // namespace mirandel
