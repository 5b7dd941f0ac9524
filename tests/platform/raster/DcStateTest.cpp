// The DC's modes, colours and device size.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "TestSurface.h"

namespace {

// Checks the state a DC carries apart from its pixels: mix mode, background mode and colour, the
// display size it reports, and the handle itself. Setters return the value they replace, so one
// test can follow a chain of changes. The refusal tests pair a failed call with a read of the
// state afterwards, because a refused call must leave nothing behind.
TEST(DcModes, StartAsCopyPenOpaqueOnWhite) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
}

TEST(DcModes, SettersReturnThePreviousValue) {
    TestSurface surface(2, 2);
    CDC& dc = surface.dc();
    EXPECT_EQ(dc.SetROP2(R2_NOTXORPEN), R2_COPYPEN);
    EXPECT_EQ(dc.SetROP2(R2_BLACK), R2_NOTXORPEN);
    EXPECT_EQ(dc.GetROP2(), R2_BLACK);
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(dc.SetBkColor(RGB(1, 2, 3)), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3));
}

TEST(DcModes, UnknownModesAreRefusedAndChangeNothing) {
    TestSurface surface(2, 2);
    CDC& dc = surface.dc();
    // Mix modes run from R2_BLACK (1) to R2_WHITE (16), so these values fall outside both ends.
    // The refusal result 0 is no valid mode and can't be mistaken for a previous one.
    for (const int mode : {0, 17, -1}) {
        EXPECT_EQ(dc.SetROP2(mode), 0);
        EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    }
    // TRANSPARENT is 1 and OPAQUE is 2; 0 and 3 are their nearest neighbours.
    for (const int mode : {0, 3}) {
        EXPECT_EQ(dc.SetBkMode(mode), 0);
        EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    }
}

TEST(DeviceCaps, AMemoryDcWithoutAModelReportsTheDefaultDisplay) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 1600);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 1200);
    EXPECT_EQ(dc.GetDeviceCaps(0), 0);
}

TEST(DeviceCaps, CompatibleDcsCopyTheDisplayOfTheirModel) {
    std::vector<std::uint32_t> pixels(4 * 3);
    CDC window;
    ASSERT_TRUE(window.AttachSurface(pixels.data(), 4, 3, 16, SIZE{1920, 1080}));
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&window));
    CDC second;
    // Modelled on memory rather than window, so the size has to survive two steps of copying.
    ASSERT_TRUE(second.CreateCompatibleDC(&memory));
    for (CDC* dc : {&window, &memory, &second}) {
        EXPECT_EQ(dc->GetDeviceCaps(HORZRES), 1920);
        EXPECT_EQ(dc->GetDeviceCaps(VERTRES), 1080);
    }
}

struct BadSurface {
    const char* name;
    bool nullBits;
    int width;
    int height;
    // Must hold a whole row of 32-bit pixels and be a multiple of 4. At width 4 a row needs 16
    // bytes: 12 is too short, and 18 is long enough but ends inside a pixel.
    int bytesPerLine;
};

class AttachSurfaceRefused : public ::testing::TestWithParam<BadSurface> {};

TEST_P(AttachSurfaceRefused, LeavesTheDcEmpty) {
    const BadSurface& c = GetParam();
    std::vector<std::uint32_t> pixels(64);
    CDC dc;
    EXPECT_FALSE(
        dc.AttachSurface(c.nullBits ? nullptr : pixels.data(), c.width, c.height, c.bytesPerLine, SIZE{800, 600}));
    EXPECT_EQ(dc.GetSafeHdc(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, AttachSurfaceRefused,
                         ::testing::Values(BadSurface{"NoBits", true, 4, 4, 16},
                                           BadSurface{"ZeroWidth", false, 0, 4, 16},
                                           BadSurface{"ZeroHeight", false, 4, 0, 16},
                                           BadSurface{"RowsTooShort", false, 4, 4, 12},
                                           BadSurface{"RowsNotWholePixels", false, 4, 4, 18}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DcHandle, MovesBetweenCdcsWithItsState) {
    CDC first;
    ASSERT_TRUE(first.CreateCompatibleDC(nullptr));
    ASSERT_FALSE(first.CreateCompatibleDC(nullptr));
    first.SetROP2(R2_XORPEN);
    // Detach gives up the handle without deleting the DC, so the mode set through first can be
    // read back through second.
    const HDC handle = first.Detach();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(first.GetSafeHdc(), nullptr);
    CDC second;
    ASSERT_TRUE(second.Attach(handle));
    // A CDC that holds a DC refuses another Attach, even of the same handle, and keeps what it
    // has.
    EXPECT_FALSE(second.Attach(handle));
    EXPECT_EQ(second.GetSafeHdc(), handle);
    EXPECT_EQ(second.GetROP2(), R2_XORPEN);
    EXPECT_TRUE(second.DeleteDC());
    EXPECT_EQ(second.GetSafeHdc(), nullptr);
}

}  // namespace
