// The whole program, started as main() starts it, on the offscreen platform.
// A script inside its event loop uses the real window as a user would: clicks
// on the field, the accelerators, resizes, Delete and Reset, with the render
// timer and the ball threads running meanwhile, and ends with File > Exit
// while balls are still moving. test.sh runs it under ThreadSanitizer, where
// any race ends the run, and under AddressSanitizer.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "ball/BallThread.h"
#include "ball/RoundToInt.h"
#include "field/CaromixView.h"
#include "platform/core/WinThread.h"
#include "platform/ui/AfxRes.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ResourceHandle.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WinMain.h"
#include "platform/ui/qt/NativeWindow.h"
#include "res/CaromixResources.h"

namespace {

constexpr int kPeriod = 25;  // ms, the render timer's and every ball's

CCaromixView* View() { return static_cast<CCaromixView*>(static_cast<CFrameWnd*>(AfxGetMainWnd())->GetActiveView()); }

void Key(Qt::Key key) { QTest::keyClick(CNativeWindow::WidgetOf(AfxGetMainWnd()), key, Qt::ControlModifier); }

void Click(QPoint point) { QTest::mouseClick(CNativeWindow::WidgetOf(View()), Qt::LeftButton, {}, point); }

// Clicks on the centres of the first nCount balls, which selects most of
// them (a ball may have moved on under the click).
void ClickBalls(int nCount) {
    std::vector<QPoint> centres;
    for (POSITION pos = View()->m_BallList.GetHeadPosition(); pos != nullptr && int(centres.size()) < nCount;) {
        float fX = 0.0f;
        float fY = 0.0f;
        if (static_cast<CBallThread*>(View()->m_BallList.GetNext(pos))->GetCentre(fX, fY)) {
            centres.emplace_back(RoundToInt(fX), RoundToInt(fY));
        }
    }
    for (const QPoint& centre : centres) Click(centre);
}

void TriggerMenuCommand(UINT nID) {
    for (QAction* pAction : CNativeWindow::WidgetOf(AfxGetMainWnd())->findChildren<QAction*>()) {
        if (pAction->data().toUInt() == nID) return pAction->trigger();
    }
    ADD_FAILURE() << "no menu item for command " << nID;
}

// Ends the program once control is back in its event loop: the frame goes
// away inside the command.
struct ExitWhenDone {
    ~ExitWhenDone() {
        QTimer::singleShot(0, [] { TriggerMenuCommand(ID_APP_EXIT); });
    }
};

// The user's part, run once the program's event loop is up; it ends with
// File > Exit while balls move, also when a check has stopped it early.
void UseTheProgram() {
    const ExitWhenDone exit;
    QWidget* pFrame = CNativeWindow::WidgetOf(AfxGetMainWnd());
    ASSERT_NE(pFrame, nullptr);
    pFrame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pFrame));

    for (int i = 0; i < 6; ++i) Click(QPoint(60 + 80 * i, 90));
    for (int i = 0; i < 6; ++i) Key(Qt::Key_N);
    EXPECT_EQ(View()->m_BallList.GetCount(), 12);
    QTest::qWait(10 * kPeriod);

    for (Qt::Key key : {Qt::Key_S, Qt::Key_B, Qt::Key_X, Qt::Key_F, Qt::Key_G, Qt::Key_B, Qt::Key_X}) {
        Key(key);
        QTest::qWait(2 * kPeriod);
    }
    for (const QSize size : {QSize(320, 240), QSize(120, 90), QSize(900, 700)}) {
        pFrame->showNormal();
        pFrame->resize(size);
        QTest::qWait(4 * kPeriod);
    }
    pFrame->showMaximized();
    QTest::qWait(4 * kPeriod);

    ClickBalls(4);
    const INT_PTR nBefore = View()->m_BallList.GetCount();
    const int nSelected = View()->GetSelectedCount();
    Key(Qt::Key_D);
    EXPECT_EQ(View()->m_BallList.GetCount(), nBefore - nSelected);
    QTest::qWait(4 * kPeriod);
    Key(Qt::Key_R);
    EXPECT_TRUE(View()->m_BallList.IsEmpty());
    EXPECT_EQ(AfxGetMainWnd()->GetWindowText(), L"Caromix - 0 Balls");

    for (int i = 0; i < 4; ++i) Key(Qt::Key_N);
    QTest::qWait(4 * kPeriod);
}

TEST(ProgramSmokeTest, RunsUnderTheRealWindowAndEndsEveryBallThreadOnExit) {
    const auto config = std::filesystem::temp_directory_path() / "caromix-smoke-test-config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);  // the profile, not the user's
    const int nThreadsBefore = AfxGetLiveThreadCount();
    // Called as the program makes its QApplication: the script then starts
    // with the event loop.
    qAddPreRoutine([] { QTimer::singleShot(0, &UseTheProgram); });

    AfxSetResourceHandle(&g_resCaromix);
    char szName[] = "caromix";
    char* argv[] = {szName, nullptr};
    EXPECT_EQ(AfxWinMain(1, argv), 0);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(AfxGetLiveThreadCount(), nThreadsBefore);
}

}  // namespace
