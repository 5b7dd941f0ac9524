/*
 * Stores coordinate pairs in a fresh cell and checks that loading returns the same bits, including
 * signed zeros, NaN, infinities and denormals.
 */
#include "ball/CentreCell.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

// The two coordinates come back bit for bit, whatever they are.
TEST(CentreCellTest, KeepsBothCoordinatesBitForBit) {
    const float kInf = std::numeric_limits<float>::infinity();
    const struct {
        float fX, fY;
    } cases[] = {{0.0f, 0.0f},
                 {-0.0f, 0.0f},
                 {0.0f, -0.0f},
                 {24.5f, -3.25f},
                 {-1e30f, 7e-39f},
                 {kInf, -kInf},
                 {std::nanf(""), 1},
                 {1, -std::nanf("")},
                 {std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()}};
    for (const auto& c : cases) {
        CCentreCell cell;
        cell.Store(c.fX, c.fY);
        // No row is (1, 1), so a Load that wrote nothing would fail.
        float fX = 1.0f;
        float fY = 1.0f;
        cell.Load(fX, fY);
        // Comparing the floats themselves would miss a lost sign of zero and reject NaN, which
        // never equals itself.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(fX), std::bit_cast<std::uint32_t>(c.fX)) << c.fX;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(fY), std::bit_cast<std::uint32_t>(c.fY)) << c.fY;
    }
}

}  // namespace
