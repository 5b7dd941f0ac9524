/*
 * Runs a ball against the walls of a client rectangle, mostly in whole ticks, and compares
 * position and velocity afterwards. A tick rounds the centre to an integer square, lets WallStep
 * put the ball back and turn its velocity, and then moves it, so the tracks list positions after
 * the move, not at the wall.
 */
#include "ball/BallMotion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kRadius = 25;

// One full tick of motion without collisions: square, walls, advance.
void Tick(BallKinematics& k, const RECT& client) {
    // The square comes from the centre before any correction. Example: 24.3 rounds to 24, so the
    // left edge is at -1; WallStep moves the centre to 25.3 and turns -3 into 3, and AdvanceStep
    // gives 28.3. Touching counts as crossing: at 25 with velocity 2 the velocity still turns to
    // -2, giving 23.
    const RECT square = BoundingSquare(k.fX, k.fY, kRadius);
    WallStep(k, square, client);
    AdvanceStep(k);
}

TEST(BoundingSquareTest, IsTheRoundedCentrePlusTheRadius) {
    EXPECT_EQ(BoundingSquare(10.5f, 20.49f, kRadius), (RECT{-14, -5, 36, 45}));
    EXPECT_EQ(BoundingSquare(-10.5f, 0.0f, kRadius), (RECT{-36, -25, 14, 25}));
}

TEST(BoundingSquareTest, StaysWithinIntForHugeCentres) {
    // A centre clamped to INT_MAX would overflow when the radius is added; the order of the edges
    // shows that no sum wrapped.
    const RECT rc = BoundingSquare(1e20f, -1e20f, kRadius);
    EXPECT_LT(rc.left, rc.right);
    EXPECT_LT(rc.top, rc.bottom);
}

// A horizontal track: start x and vx, then the x after each tick.
struct TrackCase {
    const char* name;
    RECT client;
    float fX;
    float fVX;
    std::vector<float> xs;   // after each tick
    std::vector<float> vxs;  // after each tick
};

class WallTrackTest : public ::testing::TestWithParam<TrackCase> {};

TEST_P(WallTrackTest, FollowsTheTrack) {
    const TrackCase& c = GetParam();
    BallKinematics k{c.fX, 200.0f, c.fVX, 0.0f};
    for (std::size_t i = 0; i < c.xs.size(); ++i) {
        Tick(k, c.client);
        EXPECT_EQ(k.fX, c.xs[i]) << c.name << " tick " << i;
        EXPECT_EQ(k.fVX, c.vxs[i]) << c.name << " tick " << i;
    }
}

constexpr RECT k400{0, 0, 400, 400};

// The table keeps the layout it was written in.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, WallTrackTest,
    ::testing::Values(
        TrackCase{"left overlap", k400, 24.3f, -3.0f, {28.3f}, {3.0f}},
        TrackCase{"right edge two ticks", k400, 372.6f, 4.0f, {376.6f, 370.6f}, {4.0f, -4.0f}},
        TrackCase{"touching left moving away", k400, 25.0f, 2.0f, {23.0f, 27.0f}, {-2.0f, 2.0f}},
        TrackCase{"far outside after shrink", k400, 600.0f, 3.0f, {372.0f}, {-3.0f}},
        TrackCase{"narrower than the ball", RECT{0, 0, 40, 400}, 20.0f, 3.0f,
                  {22.0f, 28.0f, 12.0f, 28.0f, 12.0f}, {-3.0f, 3.0f, -3.0f, 3.0f, -3.0f}}),
    [](const auto& info) {
        std::string s = info.param.name;
        for (char& ch : s) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return s;
    });
// clang-format on

TEST(WallStepTest, ZeroSizeClientKeepsTheBallJumpingAboutTheCorner) {
    BallKinematics k{300.0f, 200.0f, 3.0f, -2.0f};
    // First tick in x: the right edge, 300 + 25, is 325 past the wall at 0, so the centre goes to
    // -25, the velocity to -3 and the ball to -28.
    const std::vector<std::pair<float, float>> expected{{-28, -23}, {28, 23},  {-28, 27},
                                                        {28, -27},  {-28, 27}, {28, -27}};
    for (const auto& [x, y] : expected) {
        Tick(k, RECT{0, 0, 0, 0});
        EXPECT_EQ(k.fX, x);
        EXPECT_EQ(k.fY, y);
    }
}

TEST(WallStepTest, AZeroVelocityStaysZeroAndTheBallStandsStill) {
    BallKinematics k{100.0f, 100.0f, 0.0f, 0.0f};
    for (int i = 0; i < 3; ++i) Tick(k, k400);
    EXPECT_EQ(k.fX, 100.0f);
    EXPECT_EQ(k.fY, 100.0f);
    EXPECT_EQ(k.fVX, 0.0f);
}

TEST(WallStepTest, OnlyTheLowEdgeActsWhenBothAreCrossed) {
    BallKinematics k{20.0f, 20.0f, 3.0f, 3.0f};
    // Both walls are crossed by 5 here, with edges at -5 and 45. Were both to act, the ball would
    // be back at 20 with velocity 3.
    WallStep(k, BoundingSquare(k.fX, k.fY, kRadius), RECT{0, 0, 40, 40});
    EXPECT_EQ(k.fX, 25.0f);  // moved right by the left overlap only
    EXPECT_EQ(k.fVX, -3.0f);
    EXPECT_EQ(k.fY, 25.0f);
    EXPECT_EQ(k.fVY, -3.0f);
}

}  // namespace
