// Whole-number arithmetic of the month step that must stop the month when a value leaves its type:
// int32 products and the floor of an amount of money.
#pragma once

#include <cstdint>

#include "app/arith.h"

namespace mirandel {

// a x b as an int32; a product outside the range raises OverflowError.
inline std::int32_t mulLong(std::int64_t a, std::int64_t b) {
    std::int64_t p = 0;
    if (__builtin_mul_overflow(a, b, &p) || p < INT32_MIN || p > INT32_MAX)
        throw OverflowError("int32 product out of range");
    return static_cast<std::int32_t>(p);
}

// a + b as an int32.
inline std::int32_t addLong(std::int64_t a, std::int64_t b) {
    const std::int64_t r = a + b;
    if (r < INT32_MIN || r > INT32_MAX) throw OverflowError("int32 sum out of range");
    return static_cast<std::int32_t>(r);
}

// The largest whole amount of yen not above the value: the park's money never keeps fractions of a yen.
inline Currency floorYen(Currency c) {
    std::int64_t q = c.raw() / Currency::kScale;
    if (c.raw() % Currency::kScale < 0) --q;
    return Currency::fromYen(q);
}

}  // namespace mirandel
