// A view's native window: clicks, timers, resizing, painting and its end
// reach the view as messages.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <thread>

#include "tests/platform/ui/FrameworkFixture.h"

namespace {

class WindowTest : public FrameworkTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // window without checking it again.
        ASSERT_TRUE(StartShown());
        // Drops the start-up entries, so each test sees only what it caused.
        Trace().clear();
    }
};

TEST_F(WindowTest, ALeftClickArrivesInClientCoordinates) {
    // (0, 0) would mean the centre to QTest.
    const QPoint points[] = {{1, 0}, {17, 42}, {ViewWidget()->width() - 1, ViewWidget()->height() - 1}};
    for (const QPoint& p : points) {
        Trace().clear();
        QTest::mouseClick(ViewWidget(), Qt::LeftButton, Qt::NoModifier, p);
        EXPECT_EQ(Trace(), std::vector<std::string>{"click " + std::to_string(p.x()) + "," + std::to_string(p.y())});
    }
}

TEST_F(WindowTest, ARightClickIsNotALeftButtonMessage) {
    QTest::mouseClick(ViewWidget(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(Trace().empty());
}

TEST_F(WindowTest, ATimerRepeatsUntilItIsKilled) {
    View()->SetTimer(7, 1);
    // More than three ticks may arrive before the wait ends, so only the first three are compared
    // below.
    ASSERT_TRUE(QTest::qWaitFor([] { return Trace().size() >= 3; }));
    View()->KillTimer(7);
    const std::vector<std::string> ticks(Trace().begin(), Trace().begin() + 3);
    EXPECT_EQ(ticks, std::vector<std::string>(3, "timer 7"));
    // Counted after the kill: the count must stand still while the remaining events are delivered.
    const std::size_t nAfterKill = Trace().size();
    // Once killed, events that are already queued go and nothing follows.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Trace().size(), nAfterKill);
}

TEST_F(WindowTest, OtherThreadsSeeTheClientSizeOfTheWidget) {
    const QSize sizes[] = {{200, 100}, {321, 123}};
    for (const QSize& size : sizes) {
        // The frame is taller than the view by whatever else it holds, so that difference is added
        // to give the view about the wanted height.
        FrameWidget()->resize(size + QSize(0, FrameWidget()->height() - ViewWidget()->height()));
        // Read back from the widget, so the comparison holds even if the layout did not grant the
        // exact size.
        const QSize expected = ViewWidget()->size();
        RECT rc{};
        // The join ends the other thread before rc is read here.
        std::thread([&] { View()->GetClientRect(&rc); }).join();
        EXPECT_EQ(rc, (RECT{0, 0, expected.width(), expected.height()}));
    }
}

TEST_F(WindowTest, APaintShowsWhatOnDrawDrew) {
    View()->m_crFill = RGB(10, 200, 30);
    View()->Invalidate();
    const QImage image = ViewWidget()->grab().toImage();
    const QPoint centre(image.width() / 2, image.height() / 2);
    EXPECT_EQ(image.pixel(centre), qRgb(10, 200, 30));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));  // outside the ellipse, whitened
}

TEST_F(WindowTest, PixelsGivenBackByReleaseDCShowWithoutAnotherPaint) {
    View()->m_crFill = RGB(10, 200, 30);
    View()->Invalidate();
    // Paints at once, so that no pending paint is left to run OnDraw over the black square below.
    View()->UpdateWindow();
    CDC* pDC = View()->GetDC();
    pDC->BitBlt(0, 0, 4, 4, nullptr, 0, 0, BLACKNESS);
    View()->ReleaseDC(pDC);
    View()->m_crFill = RGB(255, 0, 0);  // would show if OnDraw ran again
    const QImage image = ViewWidget()->grab().toImage();
    // Pixel (1, 1) lies in the 4 by 4 black square, and the centre still has the first fill
    // colour: the stored pixels were shown and OnDraw did not run again.
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), qRgb(10, 200, 30));
}

TEST_F(WindowTest, DestroyingTheFrameSendsWmDestroyWhileTheViewsWindowExists) {
    // Preset to the opposite of the expected value, so a result left by an earlier test cannot
    // pass.
    CTraceView::s_bWindowAtDestroy = false;
    Frame()->DestroyWindow();
    EXPECT_TRUE(CTraceView::s_bWindowAtDestroy);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"view destroy"}));
    EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
}

TEST_F(WindowTest, AClosingFrameLeavesTheScreenBeforeItsViewTearsDown) {
    // Preset to true, so only the view's destroy handler can make the check below succeed.
    CTraceView::s_bMainWindowShownAtDestroy = true;
    ASSERT_TRUE(Frame()->IsWindowVisible());
    Frame()->SendMessage(WM_CLOSE);
    EXPECT_FALSE(CTraceView::s_bMainWindowShownAtDestroy);
}

}  // namespace
