/*
 * Checks how a new ball gets its velocity and colour from the runtime's random numbers, and which
 * hatch colours go with a fill. The draws are checked by replaying the generator: the same seed is
 * set twice, once to record the raw numbers and once for DrawBallStart.
 */
#include "ball/BallStart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Runtime.h"

namespace {

// The rows 104, 104, 104 and 104, 104, 105 straddle the limit: one step of blue turns the hatch
// from white to black.
struct HatchCase {
    BYTE red, green, blue;
    COLORREF hatch;
    COLORREF hatchXor;
};

class HatchColourTest : public ::testing::TestWithParam<HatchCase> {};

TEST_P(HatchColourTest, FollowsTheBrightnessOfTheBall) {
    const HatchCase& c = GetParam();
    const COLORREF fill = RGB(c.red, c.green, c.blue);
    EXPECT_EQ(HatchColour(fill), c.hatch);
    // The XOR value is the fill XORed with the inverse of the hatch colour: 200 under a black
    // hatch gives 55, 20 under a white one stays 20.
    EXPECT_EQ(HatchXorColour(fill), c.hatchXor);
}

INSTANTIATE_TEST_SUITE_P(Table, HatchColourTest,
                         ::testing::Values(HatchCase{200, 100, 50, RGB(0, 0, 0), RGB(55, 155, 205)},
                                           HatchCase{104, 104, 104, RGB(255, 255, 255), RGB(104, 104, 104)},
                                           HatchCase{105, 105, 105, RGB(0, 0, 0), RGB(150, 150, 150)},
                                           HatchCase{104, 104, 105, RGB(0, 0, 0), RGB(151, 151, 150)},
                                           HatchCase{200, 150, 50, RGB(0, 0, 0), RGB(55, 105, 205)},
                                           HatchCase{20, 40, 60, RGB(255, 255, 255), RGB(20, 40, 60)}));

// The five draws come in the order vx, vy, blue, green, red, and no more.
TEST(DrawBallStartTest, DrawsFiveValuesInOrder) {
    for (unsigned seed : {1u, 42u, 1766400000u}) {
        crt::srand(seed);
        int draws[6];
        for (int& d : draws) d = crt::rand();
        crt::srand(seed);
        const BallStart start = DrawBallStart();
        EXPECT_EQ(crt::rand(), draws[5]) << "a sixth value was drawn";
        // Remainders 0 to 8 shift to -4 to 4; a draw of 13 gives 0.
        EXPECT_EQ(start.fVX, float(draws[0] % 9 - 4));
        EXPECT_EQ(start.fVY, float(draws[1] % 9 - 4));
        EXPECT_EQ(start.crFill, RGB(BYTE(draws[4] % 256), BYTE(draws[3] % 256), BYTE(draws[2] % 256)));
    }
}

TEST(DrawBallStartTest, VelocitiesAreWholeNumbersFromMinusFourToFour) {
    crt::srand(7);
    // Zero is a legal velocity and must turn up among the draws.
    bool sawZero = false;
    for (int i = 0; i < 2000; ++i) {
        const BallStart start = DrawBallStart();
        for (float v : {start.fVX, start.fVY}) {
            EXPECT_EQ(v, std::trunc(v));
            EXPECT_GE(v, -4.0f);
            EXPECT_LE(v, 4.0f);
            sawZero = sawZero || v == 0.0f;
        }
    }
    EXPECT_TRUE(sawZero);
}

}  // namespace
