/*
 * Checks that rounding to int takes halves away from zero, that NaN gives 0 and that values beyond
 * int end at its limits.
 */
#include "ball/RoundToInt.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

struct RoundCase {
    float v;
    int expected;
};

class RoundToIntTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToIntTest, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(RoundToInt(GetParam().v), GetParam().expected) << "v = " << GetParam().v;
}

// Adding 0.5 to this value in float gives exactly 1, so rounding by adding a half and truncating
// would return 1 instead of 0.
const float kBelowHalf = std::nextafter(0.5f, 0.0f);  // 0.49999997

// 8388607.5 is the largest float with a fraction, since floats from 2^23 on are whole. 2147483520
// is the largest float below 2^31 and so the greatest input that still fits in int; the next
// float, 2147483648, is already one more than INT_MAX.
INSTANTIATE_TEST_SUITE_P(Table, RoundToIntTest,
                         ::testing::Values(RoundCase{2.5f, 3}, RoundCase{-2.5f, -3}, RoundCase{2.4999f, 2},
                                           RoundCase{24.5f, 25}, RoundCase{24.49f, 24}, RoundCase{0.5f, 1},
                                           RoundCase{-0.5f, -1}, RoundCase{-1.5f, -2}, RoundCase{0.0f, 0},
                                           RoundCase{-0.0f, 0}, RoundCase{kBelowHalf, 0}, RoundCase{-kBelowHalf, 0},
                                           RoundCase{8388607.5f, 8388608}, RoundCase{2147483520.0f, 2147483520}));

// Values outside int must give a defined int, never a trap or undefined
// conversion (the sanitizer build checks the latter).
INSTANTIATE_TEST_SUITE_P(OutOfRange, RoundToIntTest,
                         ::testing::Values(RoundCase{std::numeric_limits<float>::quiet_NaN(), 0},
                                           RoundCase{-std::numeric_limits<float>::quiet_NaN(), 0},
                                           RoundCase{std::numeric_limits<float>::infinity(), INT_MAX},
                                           RoundCase{-std::numeric_limits<float>::infinity(), INT_MIN},
                                           RoundCase{1e20f, INT_MAX}, RoundCase{-1e20f, INT_MIN},
                                           RoundCase{2147483648.0f, INT_MAX}, RoundCase{-2147483648.0f, INT_MIN}));

}  // namespace
