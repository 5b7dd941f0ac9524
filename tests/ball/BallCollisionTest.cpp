/*
 * Checks how two balls of radius 25 are pushed apart and exchange velocity, and that the cheap
 * reject test agrees with the full computation. A table fixes the outcome for chosen pairs, and
 * seeded random pairs check what must hold whatever the numbers: momentum, energy and final
 * distance. A pair that CannotTouch rejects must come out of CollidePair unchanged.
 */
#include "ball/BallCollision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

constexpr int kRadius = 25;

struct Modes {
    BOOL bGlancing;
    BOOL bBumping;
};

// One table row, filled in member order. The name becomes part of the test's name, so it must be
// unique and consist of letters, digits and underscores.
struct CollisionCase {
    const char* name;
    Modes modes;
    BallKinematics self;
    BallKinematics other;
    BallKinematics selfAfter;
    BallKinematics otherAfter;
    float tolerance;  // 0: exact
};

void ExpectNear(const BallKinematics& actual, const BallKinematics& expected, float tol, const char* what) {
    EXPECT_NEAR(actual.fX, expected.fX, tol) << what;
    EXPECT_NEAR(actual.fY, expected.fY, tol) << what;
    EXPECT_NEAR(actual.fVX, expected.fVX, tol) << what;
    EXPECT_NEAR(actual.fVY, expected.fVY, tol) << what;
}

class CollidePairTest : public ::testing::TestWithParam<CollisionCase> {};

// In head_on the centres are 40 apart where 50 is contact, so each ball is pushed back by half the
// overlap of 10, to 95 and 145, and the x velocities 3 and -2 change places while the y velocities
// stay. In touching_bumps the normal is (0.6, 0.8) and the speeds along it are 2.6 and -4.4, so
// this ball gains -7 times the normal: (3 - 4.2, 1 - 5.6) = (-1.2, -4.6).
TEST_P(CollidePairTest, GivesTheExpectedStates) {
    const CollisionCase& c = GetParam();
    BallKinematics self = c.self;
    BallKinematics other = c.other;
    // Bumping does not depend on the balls approaching: separating_yet_overlapping starts at -3
    // and 3 and ends at 3 and -3.
    CollidePair(self, other, kRadius, c.modes.bGlancing, c.modes.bBumping);
    ExpectNear(self, c.selfAfter, c.tolerance, "this ball");
    ExpectNear(other, c.otherAfter, c.tolerance, "other ball");
}

constexpr Modes kBoth{TRUE, TRUE};
constexpr Modes kGlancing{TRUE, FALSE};
constexpr Modes kBumping{FALSE, TRUE};

// The table keeps the layout it was written in.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, CollidePairTest,
    ::testing::Values(
        CollisionCase{"head_on", kBoth, {100, 100, 3, 0}, {140, 100, -2, 1}, {95, 100, -2, 0}, {145, 100, 3, 1}, 0},
        CollisionCase{"touching_bumps", kBumping, {100, 100, 3, 1}, {130, 140, -2, -4},
                      {100, 100, -1.2f, -4.6f}, {130, 140, 2.2f, 1.6f}, 1e-5f},
        CollisionCase{"touching_does_not_push", kGlancing, {100, 100, 3, 1}, {130, 140, -2, -4},
                      {100, 100, 3, 1}, {130, 140, -2, -4}, 0},
        CollisionCase{"just_overlapping", kBoth, {100, 100, 3, 1}, {149, 100, -2, -4}, {99.5f, 100, -2, 1},
                      {149.5f, 100, 3, -4}, 0},
        CollisionCase{"just_apart", kBoth, {100, 100, 3, 1}, {151, 100, -2, -4}, {100, 100, 3, 1},
                      {151, 100, -2, -4}, 0},
        CollisionCase{"glancing_only", kGlancing, {100, 100, 1, 2}, {120, 110, 3, 4},
                      {87.6393f, 93.8197f, 1, 2}, {132.3607f, 116.1803f, 3, 4}, 1e-3f},
        CollisionCase{"separating_yet_overlapping", kBumping, {100, 100, -3, 0}, {140, 100, 3, 0},
                      {100, 100, 3, 0}, {140, 100, -3, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CollidePairTest, GlancingLeavesTheCentresTwoRadiiApart) {
    BallKinematics self{100, 100, 0, 0};
    BallKinematics other{120, 110, 0, 0};
    CollidePair(self, other, kRadius, TRUE, FALSE);
    EXPECT_NEAR(std::hypot(other.fX - self.fX, other.fY - self.fY), 2.0f * kRadius, 1e-3f);
}

// Coincident centres have no normal of their own; the result must stay
// finite in every mode, and glancing must separate the balls.
TEST(CollidePairTest, CoincidentCentresStayFiniteInEveryMode) {
    for (const Modes modes : {kBoth, kGlancing, kBumping}) {
        BallKinematics self{200, 200, 3, -1};
        BallKinematics other{200, 200, -2, 4};
        CollidePair(self, other, kRadius, modes.bGlancing, modes.bBumping);
        for (float v : {self.fX, self.fY, self.fVX, self.fVY, other.fX, other.fY, other.fVX, other.fVY}) {
            EXPECT_TRUE(std::isfinite(v));
        }
        if (modes.bGlancing) {
            // The separation is along x with the other ball on the right; the sign matters, as the
            // difference is not taken absolute.
            EXPECT_NEAR(other.fX - self.fX, 2.0f * kRadius, 1e-4f);
        }
        if (modes.bBumping) {
            // The x velocities start as 3 and -2, and an exchange between equal masses keeps their
            // sum at 1.
            EXPECT_FLOAT_EQ(self.fVX + other.fVX, 1.0f);
        }
    }
}

// Over many random touching pairs, bumping keeps the momentum and the energy,
// and glancing leaves the pair just touching.
TEST(CollidePairTest, PropertiesHoldOverRandomPairs) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> pos(-49.0f, 49.0f);
    std::uniform_real_distribution<float> vel(-4.0f, 4.0f);
    for (int i = 0; i < 10000; ++i) {
        BallKinematics self{500, 500, vel(rng), vel(rng)};
        BallKinematics other{500 + pos(rng), 500 + pos(rng), vel(rng), vel(rng)};
        const float dist = std::hypot(other.fX - self.fX, other.fY - self.fY);
        // Each axis reaches 49, so an offset such as (40, 40) is 56.6 long and out of contact. The
        // limits leave pairs that surely overlap and whose normal is well defined.
        if (dist < 1.0f || dist > 49.0f) continue;
        const BallKinematics s0 = self;
        const BallKinematics o0 = other;
        CollidePair(self, other, kRadius, TRUE, TRUE);
        EXPECT_NEAR(self.fVX + other.fVX, s0.fVX + o0.fVX, 1e-4f);
        EXPECT_NEAR(self.fVY + other.fVY, s0.fVY + o0.fVY, 1e-4f);
        // The masses are equal, so they and the factor of one half drop out of both sums. The
        // tolerance below grows with the energy, as rounding errors do.
        const float e0 = s0.fVX * s0.fVX + s0.fVY * s0.fVY + o0.fVX * o0.fVX + o0.fVY * o0.fVY;
        const float e1 = self.fVX * self.fVX + self.fVY * self.fVY + other.fVX * other.fVX + other.fVY * other.fVY;
        EXPECT_NEAR(e1, e0, 1e-3f * (1.0f + e0));
        EXPECT_NEAR(std::hypot(other.fX - self.fX, other.fY - self.fY), 50.0f, 1e-3f);
    }
}

// The cheap test may only skip pairs on which the full computation changes
// nothing; near the contact distance it must let every pair through.
TEST(CannotTouchTest, SkipsOnlyPairsThatCannotChange) {
    std::mt19937 rng(777);
    std::uniform_real_distribution<float> offset(-60.0f, 60.0f);
    int skipped = 0;
    for (int i = 0; i < 200000; ++i) {
        BallKinematics self{300.0f + offset(rng) / 64, 300.0f, 1, 2};
        BallKinematics other{300.0f + offset(rng), 300.0f + offset(rng), -3, 4};
        if (!CannotTouch(self.fX, self.fY, other.fX, other.fY, kRadius)) continue;
        ++skipped;
        const BallKinematics s0 = self;
        const BallKinematics o0 = other;
        CollidePair(self, other, kRadius, TRUE, TRUE);
        // Compared byte for byte, so that even a 0 turned into -0 or a change in the last bit
        // fails.
        ASSERT_EQ(std::memcmp(&s0, &self, sizeof self), 0);
        ASSERT_EQ(std::memcmp(&o0, &other, sizeof other), 0);
    }
    // Without this count, a CannotTouch that always answered false would pass the loop.
    EXPECT_GT(skipped, 1000);
    // Contact is at 50, but the limit is 51 and exclusive, a margin of 1. NaN is let through to
    // the full computation.
    EXPECT_FALSE(CannotTouch(0, 0, 50, 0, kRadius));
    EXPECT_FALSE(CannotTouch(0, 0, 51, 0, kRadius));
    EXPECT_TRUE(CannotTouch(0, 0, 51.01f, 0, kRadius));
    EXPECT_FALSE(CannotTouch(0, 0, std::nanf(""), 0, kRadius));
}

// Far apart on one axis is enough, whatever the other axis, even where the
// squares overflow.
TEST(CannotTouchTest, SkipsPairsFarApartOnEitherAxis) {
    // 3e19 squared is 9e38, past the float maximum of about 3.4e38, so these rows reach the range
    // where a squared distance is infinite. Adding 100 to kHuge rounds back to kHuge, so that
    // coordinate stays finite.
    const float kHuge = std::numeric_limits<float>::max();
    const struct {
        float dx, dy;
    } cases[] = {{51.01f, 0},
                 {-51.01f, 0},
                 {0, 51.01f},
                 {0, -51.01f},
                 {-60, 1},
                 {2, 4000},
                 {3e19f, 0},
                 {0, -3e19f},
                 {kHuge, kHuge},
                 {-kHuge, 0},
                 {std::numeric_limits<float>::infinity(), 0}};
    for (const auto& c : cases) {
        EXPECT_TRUE(CannotTouch(100, 200, 100 + c.dx, 200 + c.dy, kRadius)) << c.dx << ", " << c.dy;
    }
}

}  // namespace
