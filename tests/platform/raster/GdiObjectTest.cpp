// Brush creation and what the owning objects do with their handles.
#include <gtest/gtest.h>

#include "platform/raster/Brush.h"

namespace {

// Tests how brushes are created and read back through LOGBRUSH, and who owns a handle as it passes
// into and out of a wrapper object. One parameterised test covers solid and hatched brushes, and
// the others cover refusals and ownership. The Attach, Detach and DeleteObject checks form one
// sequence, where each step relies on the state the step before it left.
struct BrushCase {
    const char* name;
    bool hatched;
    int style;
    COLORREF colour;
};

class BrushCreated : public ::testing::TestWithParam<BrushCase> {};

TEST_P(BrushCreated, ReportsItsKindStyleAndColour) {
    const BrushCase& c = GetParam();
    CBrush brush;
    ASSERT_TRUE(c.hatched ? brush.CreateHatchBrush(c.style, c.colour) : brush.CreateSolidBrush(c.colour));
    LOGBRUSH log;
    ASSERT_NE(brush.GetLogBrush(&log), 0);
    EXPECT_EQ(log.lbStyle, c.hatched ? BS_HATCHED : BS_SOLID);
    EXPECT_EQ(log.lbColor, c.colour);
    EXPECT_EQ(log.lbHatch, c.hatched ? std::uintptr_t(c.style) : 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BrushCreated,
                         ::testing::Values(BrushCase{"Solid", false, 0, RGB(12, 34, 56)},
                                           BrushCase{"Horizontal", true, HS_HORIZONTAL, RGB(255, 0, 0)},
                                           BrushCase{"Vertical", true, HS_VERTICAL, RGB(0, 255, 0)},
                                           BrushCase{"FDiagonal", true, HS_FDIAGONAL, RGB(0, 0, 255)},
                                           BrushCase{"BDiagonal", true, HS_BDIAGONAL, RGB(1, 2, 3)},
                                           BrushCase{"Cross", true, HS_CROSS, RGB(200, 100, 50)},
                                           BrushCase{"DiagCross", true, HS_DIAGCROSS, RGB(9, 8, 7)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BrushRefused, UnknownHatchStylesAndSecondCreation) {
    // Hatch styles run from HS_HORIZONTAL (0) to HS_DIAGCROSS (5), so -1 and 6 lie just past
    // either end.
    for (const int style : {-1, 6, 100}) {
        CBrush brush;
        EXPECT_FALSE(brush.CreateHatchBrush(style, RGB(1, 1, 1)));
        EXPECT_EQ(brush.GetSafeHandle(), nullptr);
        EXPECT_EQ(CreateHatchBrush(style, RGB(1, 1, 1)), nullptr);
    }
    CBrush brush;
    ASSERT_TRUE(brush.CreateSolidBrush(RGB(1, 2, 3)));
    // An object that holds a handle refuses to create another of either kind. The colour read at
    // the end shows that the first brush is still the one held.
    EXPECT_FALSE(brush.CreateSolidBrush(RGB(4, 5, 6)));
    EXPECT_FALSE(brush.CreateHatchBrush(HS_CROSS, RGB(4, 5, 6)));
    LOGBRUSH log;
    brush.GetLogBrush(&log);
    EXPECT_EQ(log.lbColor, RGB(1, 2, 3));
}

TEST(GdiObjectOwnership, AttachDetachAndDelete) {
    CGdiObject object;
    EXPECT_EQ(object.GetSafeHandle(), nullptr);
    EXPECT_FALSE(object.DeleteObject());  // empty: nothing to do, no harm
    EXPECT_FALSE(object.Attach(nullptr));

    const HBRUSH first = CreateSolidBrush(RGB(1, 2, 3));
    const HBRUSH second = CreateSolidBrush(RGB(4, 5, 6));
    ASSERT_TRUE(object.Attach(first));
    // After this refusal second still belongs to the test, which attaches it further down.
    EXPECT_FALSE(object.Attach(second));
    EXPECT_EQ(object.GetSafeHandle(), first);
    EXPECT_EQ(object.m_hObject, first);

    EXPECT_EQ(object.Detach(), first);
    EXPECT_EQ(object.GetSafeHandle(), nullptr);
    // Detach handed ownership back, so the object will not delete first any more and the test has
    // to.
    EXPECT_TRUE(DeleteObject(first));

    ASSERT_TRUE(object.Attach(second));
    EXPECT_TRUE(object.DeleteObject());
    EXPECT_EQ(object.GetSafeHandle(), nullptr);
    // The successful delete also cleared the handle, so this call finds an empty object and does
    // not delete twice.
    EXPECT_FALSE(object.DeleteObject());
    EXPECT_FALSE(DeleteObject(nullptr));
}

TEST(GdiObjectOwnership, ABrushHoldingSomethingElseIsNoBrush) {
    CBrush brush;
    // Attach accepts any kind of GDI object, so a CBrush can hold a bitmap. Both getters therefore
    // have to check the kind of what is held, not just that something is.
    ASSERT_TRUE(brush.Attach(GdiBitmap::create(2, 2)));
    LOGBRUSH log;
    EXPECT_EQ(brush.GetLogBrush(&log), 0);
    EXPECT_EQ(brush.GetBrush(), nullptr);
}

}  // namespace
