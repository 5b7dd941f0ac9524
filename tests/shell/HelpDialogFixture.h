// The running program's help dialog, driven as a user drives it: the Help
// key, clicks on rows, the OK button and keys.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <cstdint>
#include <vector>

#include "ball/BallThread.h"
#include "shell/DlgHelp.h"
#include "tests/shell/ShellFixture.h"

// The rows of the help table by what they run.
enum HelpRowIndex {
    kRowNew,
    kRowDelete,
    kRowReset,
    kRowExit,
    kRowUnselectAll,
    kRowFree,
    kRowGlancing,
    kRowBumping,
    kRowXor,
    kRowToolBar,
    kRowStatusBar,
    kRowHelp,
    kRowAbout,
    kRowMouse,
};

// Each test starts the program afresh, so that it finds the help dialog
// as the program makes it.
class HelpDialogTest : public ShellTest {
protected:
    static void SetUpTestSuite() {}
    static void TearDownTestSuite() {}

    void SetUp() override {
        Start();
        ShellTest::SetUp();
        ASSERT_NE(Help(), nullptr);
    }
    void TearDown() override {
        ShellTest::TearDown();
        Stop();
    }

    static CDlgHelp* Help() { return static_cast<CDlgHelp*>(View()->m_pDlgHelp.get()); }
    static QWidget* HelpWidget() { return CNativeWindow::WidgetOf(Help()); }
    static QAbstractItemView* List() {
        return dynamic_cast<QAbstractItemView*>(CNativeWindow::WidgetOf(&Help()->m_listHelp));
    }

    // Waits until pWindow is the active window. (qWaitForWindowActive
    // takes a dialog for active while its owner is.)
    static bool Activate(QWidget* pWindow) {
        pWindow->activateWindow();
        return QTest::qWaitFor([pWindow] { return QApplication::activeWindow() == pWindow; });
    }
    // The Help key in the main window, then the dialog made active.
    static bool ShowHelp() {
        QTest::keyClick(Widget(), Qt::Key_F1);
        return Activate(HelpWidget());
    }
    static QPoint RowCentre(int nRow) { return List()->visualRect(List()->model()->index(nRow, 0)).center(); }
    static void ClickRow(int nRow, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers, RowCentre(nRow));
    }
    static void ClickOK() { QTest::mouseClick(CNativeWindow::WidgetOf(&Help()->m_btnOK), Qt::LeftButton); }
    static void RunRow(int nRow) {
        ClickRow(nRow);
        ClickOK();
    }

    // nBalls new balls, the first nSelected of them selected.
    static void PutBalls(int nBalls, int nSelected) {
        for (int i = 0; i < nBalls; ++i) View()->OnNewBall();
        POSITION pos = View()->m_BallList.GetHeadPosition();
        for (int i = 0; i < nSelected && pos != nullptr; ++i) {
            static_cast<CBallThread*>(View()->m_BallList.GetNext(pos))->m_bSelected = TRUE;
        }
        View()->UpdateCaption();
    }
    // Gives the newest ball, once it has started, a speed that moves it.
    static void SpeedUpNewestBall() {
        auto* pBall = static_cast<CBallThread*>(View()->m_BallList.GetTail());
        ASSERT_TRUE(QTest::qWaitFor([pBall] { return pBall->IsStarted() != FALSE; }));
        BallKinematics k = pBall->GetKinematics();
        k.fVX = 3;
        k.fVY = 2;
        pBall->SetKinematics(k);
    }
    // The field as the view's window shows it.
    static std::vector<std::uint32_t> Picture() {
        const CWindowSurface& surface = View()->GetSurface();
        std::vector<std::uint32_t> picture;
        for (int y = 0; y < surface.GetHeight(); ++y) {
            const std::uint32_t* row = surface.GetBits() + y * surface.GetStride();
            picture.insert(picture.end(), row, row + surface.GetWidth());
        }
        return picture;
    }
};
