// A surface window's DC draws right into the backing store that Qt hands
// the window system, and its picture comes back whole when that store is
// made anew.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QTest>

#include "tests/platform/ui/FrameworkFixture.h"

namespace {

class BackingStorePixelsTest : public FrameworkTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartShown());
        View()->m_crFill = RGB(10, 200, 30);
        View()->Invalidate();
        View()->UpdateWindow();
    }

    const QImage& StoreImage() const { return *static_cast<QImage*>(ViewWidget()->backingStore()->paintDevice()); }
    // The view's pixels as the backing store holds them.
    QImage InStore() const {
        return StoreImage().copy(QRect(ViewWidget()->mapTo(FrameWidget(), QPoint(0, 0)), ViewWidget()->size()));
    }
    bool SurfaceIsInStore() const {
        const CWindowSurface& surface = View()->GetSurface();
        const QImage& image = StoreImage();
        const auto* bits = reinterpret_cast<const uchar*>(surface.GetBits());
        return bits >= image.constBits() && bits < image.constBits() + image.sizeInBytes() &&
               surface.GetStride() * 4 == image.bytesPerLine();
    }
};

TEST_F(BackingStorePixelsTest, AWindowDcDrawsIntoTheBackingStore) {
    ASSERT_EQ(ViewWidget()->backingStore()->paintDevice()->devType(), QInternal::Image);
    CDC* pDC = View()->GetDC();
    pDC->BitBlt(0, 0, 4, 4, nullptr, 0, 0, BLACKNESS);
    View()->ReleaseDC(pDC);
    EXPECT_TRUE(SurfaceIsInStore());
    const QImage store = InStore();
    EXPECT_EQ(store.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(store.pixel(store.width() / 2, store.height() / 2), qRgb(10, 200, 30));
    EXPECT_EQ(store.pixel(store.width() - 1, 0), qRgb(255, 255, 255));
}

TEST_F(BackingStorePixelsTest, ANewBackingStoreGetsThePictureDrawnAgainWhole) {
    CDC* pDC = View()->GetDC();
    pDC->BitBlt(0, 0, 4, 4, nullptr, 0, 0, BLACKNESS);
    View()->ReleaseDC(pDC);
    const QImage* pBefore = &StoreImage();
    const uchar* pOldBits = pBefore->constBits();
    // Larger on both sides: the store's image is made anew, its pixels
    // unknown until the view draws there.
    View()->m_crFill = RGB(200, 20, 90);
    FrameWidget()->resize(480, 360);
    ASSERT_TRUE(QTest::qWaitFor([&] { return SurfaceIsInStore() && StoreImage().width() >= 480; }));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    ASSERT_NE(StoreImage().constBits(), pOldBits);
    const QImage store = InStore();
    EXPECT_EQ(store.pixel(1, 1), qRgb(255, 255, 255)) << "drawn anew, without the old DC's black";
    EXPECT_EQ(store.pixel(store.width() / 2, store.height() / 2), qRgb(200, 20, 90));
    EXPECT_EQ(store.convertToFormat(QImage::Format_RGB32),
              ViewWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
