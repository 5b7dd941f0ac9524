// The help dialog in the running program: its rows, what running each one
// does, when nothing runs, the Help command, and its layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>
#include <QTimer>
#include <cmath>
#include <functional>

#include "platform/ui/CmdUI.h"
#include "platform/ui/Document.h"
#include "platform/ui/SingleDocTemplate.h"
#include "res/Resource.h"
#include "tests/shell/ExpectedHelpRows.h"
#include "tests/shell/HelpDialogFixture.h"

namespace {

TEST_F(HelpDialogTest, TheViewMakesItHiddenWithItsFourteenRowsInTwoColumns) {
    EXPECT_FALSE(Help()->IsWindowVisible());
    EXPECT_EQ(Help()->m_pView, View());
    EXPECT_STREQ(Help()->GetRuntimeClass()->m_lpszClassName, "CDlgHelp");
    EXPECT_EQ(Help()->GetWindowText(), L"Help Dialog");
    const CListCtrl& list = Help()->m_listHelp;
    const auto* pTable = static_cast<const QTableWidget*>(List());
    ASSERT_EQ(pTable->columnCount(), 2);
    EXPECT_EQ(pTable->horizontalHeaderItem(0)->text(), QStringLiteral("Control"));
    EXPECT_EQ(pTable->horizontalHeaderItem(1)->text(), QStringLiteral("Action performed"));
    ASSERT_EQ(list.GetItemCount(), 14);
    for (int i = 0; i < list.GetItemCount(); ++i) {
        EXPECT_EQ(list.GetItemText(i, 0), kHelpRows[i].control) << "row " << i;
        EXPECT_EQ(list.GetItemText(i, 1), kHelpRows[i].action) << "row " << i;
    }
    // Masked, so other extended styles may be set as well.
    EXPECT_EQ(list.GetExtendedStyle() & LVS_EX_GRIDLINES, LVS_EX_GRIDLINES);
    EXPECT_EQ(List()->selectionMode(), QAbstractItemView::ExtendedSelection) << "several rows at once";
    // -1 stands for no stored row; OK is enabled all the same and has to cope with it.
    EXPECT_EQ(Help()->m_nSelItem, -1);
    EXPECT_TRUE(Help()->m_btnOK.IsWindowEnabled());
}

TEST_F(HelpDialogTest, TheListFitsItsRowsWithOKBelowItAndTheDialogAroundThem) {
    const CListCtrl& list = Help()->m_listHelp;
    RECT rcItem;
    // The row height is measured from the first item, so the expected layout follows the font in
    // use.
    ASSERT_TRUE(list.GetItemRect(0, &rcItem, LVIR_BOUNDS));
    const LONG nItemHeight = rcItem.bottom - rcItem.top;
    ASSERT_GT(nItemHeight, 0);
    RECT rcList;
    RECT rcOK;
    RECT rcDialog;
    list.GetWindowRect(&rcList);
    Help()->m_btnOK.GetWindowRect(&rcOK);
    Help()->GetWindowRect(&rcDialog);
    // Fourteen rows get the height of sixteen, which leaves two row heights for everything else in
    // the list's window.
    EXPECT_EQ(rcList.bottom - rcList.top, 16 * nItemHeight);
    EXPECT_EQ(rcOK.top, rcList.bottom + 3);
    EXPECT_EQ(rcDialog.bottom, rcOK.bottom + 10);
}

// 120 pixels and a margin of 125 are meant for the template's font on a
// 96-dpi screen, whose horizontal base unit is 6 pixels; they follow the
// base unit of the dialog's actual font.
TEST_F(HelpDialogTest, TheColumnWidthsGrowWithTheDialogsFont) {
    RECT rcTemplate{0, 0, 331, 190};  // the template's size in dialog units
    Help()->MapDialogRect(&rcTemplate);
    EXPECT_EQ(rcTemplate.right, HelpWidget()->width()) << "the dialog's width in the mapped units";
    // Four dialog units across make one horizontal base unit, so the mapped right edge is that
    // unit in pixels.
    RECT rcBase{0, 0, 4, 8};
    Help()->MapDialogRect(&rcBase);
    const int nBaseX = rcBase.right;
    // With a base unit of 6 the widths stay as they are; with 7, 120 becomes 140 and 125 becomes
    // 146, rounded from 145.83.
    const auto scaled = [nBaseX](int nPixels) { return int(std::lround(nPixels * nBaseX / 6.0)); };
    const CListCtrl& list = Help()->m_listHelp;
    RECT rcList;
    list.GetWindowRect(&rcList);
    EXPECT_EQ(list.GetColumnWidth(0), scaled(120)) << "base unit " << nBaseX;
    // The second column takes the width of the list's window less the scaled margin, so it changes
    // with the list as well as with the font.
    EXPECT_EQ(list.GetColumnWidth(1), (rcList.right - rcList.left) - scaled(125)) << "base unit " << nBaseX;
}

// One row of the help list, the field it starts from and the state expected after it has run once.
struct RowEffect {
    int nRow;
    int nBalls;     // new balls on the field before
    int nSelected;  // the first of them selected
    FieldState after;
};

TEST_F(HelpDialogTest, EachRunnableRowHasTheEffectOfItsCommand) {
    // In each expected state the ball count comes first, then the glancing, bumping and Xor
    // switches, then the caption. Delete starts with three balls of which two are selected, so one
    // remains; Unselect All keeps both of its two balls. The Free row turns glancing and bumping
    // off together, while the switch rows change one flag each.
    const RowEffect effects[] = {
        {kRowNew, 0, 0, {1, TRUE, TRUE, TRUE, L"Caromix - 1 Balls"}},
        {kRowDelete, 3, 2, {1, TRUE, TRUE, TRUE, L"Caromix - 1 Balls"}},
        {kRowReset, 3, 0, {0, TRUE, TRUE, TRUE, L"Caromix - 0 Balls"}},
        {kRowUnselectAll, 2, 1, {2, TRUE, TRUE, TRUE, L"Caromix - 2 Balls"}},
        {kRowFree, 0, 0, {0, FALSE, FALSE, TRUE, L"Caromix - 0 Balls"}},
        {kRowGlancing, 0, 0, {0, FALSE, TRUE, TRUE, L"Caromix - 0 Balls"}},
        {kRowBumping, 0, 0, {0, TRUE, FALSE, TRUE, L"Caromix - 0 Balls"}},
        {kRowXor, 0, 0, {0, TRUE, TRUE, FALSE, L"Caromix - 0 Balls"}},
    };
    ASSERT_TRUE(ShowHelp());
    for (const RowEffect& e : effects) {
        // The field is put back before each row, so a row's result does not depend on the ones
        // before it.
        RestoreField();
        PutBalls(e.nBalls, e.nSelected);
        RunRow(e.nRow);
        EXPECT_EQ(State(), e.after) << "row " << e.nRow;
        EXPECT_TRUE(Help()->IsWindowVisible()) << "row " << e.nRow << ": the dialog stays open";
    }
}

TEST_F(HelpDialogTest, DeleteResetAndUnselectAllRecomposeTheCaptionWithNothingToDo) {
    ASSERT_TRUE(ShowHelp());
    for (int nRow : {kRowDelete, kRowReset, kRowUnselectAll}) {
        // A title that no command would compose: the caption can only become right again if the
        // row sets it, even with no ball to act on.
        View()->GetDocument()->SetTitle(L"stale");
        RunRow(nRow);
        EXPECT_EQ(Frame()->GetWindowText(), L"Caromix - 0 Balls") << "row " << nRow;
    }
}

TEST_F(HelpDialogTest, TheSwitchRowsRunTwiceRestoreTheirSwitch) {
    ASSERT_TRUE(ShowHelp());
    for (int nRow : {kRowGlancing, kRowBumping, kRowXor}) {
        const FieldState before = State();
        // The row is clicked once and OK twice, so the second run relies on the row the dialog has
        // stored.
        ClickRow(nRow);
        ClickOK();
        EXPECT_FALSE(State() == before) << "row " << nRow;
        ClickOK();
        EXPECT_EQ(State(), before) << "row " << nRow;
    }
}

TEST_F(HelpDialogTest, TheDialogStaysOpenAndRunsTheSameRowAgain) {
    ASSERT_TRUE(ShowHelp());
    ClickRow(kRowNew);
    // Each OK adds one ball, so the count equals the number of runs while the stored row stays the
    // same.
    for (int i = 1; i <= 3; ++i) {
        ClickOK();
        EXPECT_EQ(View()->m_BallList.GetCount(), i);
        EXPECT_TRUE(Help()->IsWindowVisible());
        EXPECT_EQ(Help()->m_nSelItem, kRowNew);
    }
}

TEST_F(HelpDialogTest, TheToolBarRowHidesTheToolBarsDockBarAndNeverTheProgramsWindow) {
    CToolBar& toolBar = Frame()->m_ToolBar;
    CWnd* pDockBar = toolBar.GetParent();
    ASSERT_NE(pDockBar, nullptr);
    // The row hides the toolbar's parent. Were that the frame itself, the whole program would
    // vanish, so the test first makes sure that a dock bar lies between them.
    ASSERT_NE(pDockBar, Frame());
    ASSERT_TRUE(toolBar.IsWindowVisible());
    // The height must differ from 20 at the start, or the check at the end would prove nothing.
    ASSERT_NE(CNativeWindow::WidgetOf(&toolBar)->height(), 20);
    ASSERT_TRUE(ShowHelp());
    ClickRow(kRowToolBar);
    // Once while the toolbar shows, once while it is hidden.
    for (int i = 0; i < 2; ++i) {
        // The second pass runs the row on a toolbar that is already hidden: it must not show it
        // again, nor hide anything further up.
        ClickOK();
        EXPECT_FALSE(toolBar.IsWindowVisible()) << i;
        EXPECT_FALSE(pDockBar->IsWindowVisible()) << i;
        EXPECT_TRUE(Frame()->IsWindowVisible()) << i;
        EXPECT_TRUE(View()->IsWindowVisible()) << i;
        EXPECT_TRUE(Frame()->m_StatusBar.IsWindowVisible()) << i;
        EXPECT_TRUE(Help()->IsWindowVisible()) << i;
    }
    // The menu command has to bring back the toolbar although its dock bar was hidden too.
    Frame()->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_TRUE(toolBar.IsWindowVisible()) << "View > Toolbar brings it back";
    EXPECT_EQ(CNativeWindow::WidgetOf(&toolBar)->height(), 20) << "with the height that the second run gave it";
}

TEST_F(HelpDialogTest, TheFreeRowWithBothModesOffChangesNothing) {
    ASSERT_TRUE(ShowHelp());
    // Both switches are set directly, which is the state the Free row would produce, so running it
    // has nothing left to change.
    View()->m_bGlancing = FALSE;
    View()->m_bBumping = FALSE;
    const FieldState before = State();
    RunRow(kRowFree);
    EXPECT_EQ(State(), before);
    CCmdUI freeBalls;
    freeBalls.m_nID = ID_EDIT_FREE;
    // Sends the update request through the frame as a menu would, and the handler's answer is left
    // in m_nCheck, where 1 means checked.
    freeBalls.DoUpdate(Frame(), TRUE);
    EXPECT_EQ(freeBalls.m_nCheck, 1) << "Edit > Free Balls carries its check mark";
}

TEST_F(HelpDialogTest, TheRowsWithoutAKeyDoNothing) {
    ASSERT_TRUE(ShowHelp());
    // Two balls with one selected give a stray Delete or Reset something to change, so it would
    // show in the ball count.
    PutBalls(2, 1);
    for (int nRow : {kRowStatusBar, kRowHelp, kRowMouse}) {
        const FieldState before = State();
        RunRow(nRow);
        EXPECT_EQ(State(), before) << "row " << nRow;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "row " << nRow << ": no message";
        EXPECT_TRUE(Help()->IsWindowVisible()) << "row " << nRow;
    }
}

// A point of the list's items area below its last row.
QPoint BelowTheRows(const CListCtrl& list, const QAbstractItemView* pView) {
    RECT rc;
    list.GetItemRect(list.GetItemCount() - 1, &rc, LVIR_BOUNDS);
    // The item's rectangle is relative to the list, but mouse events go to its viewport, which
    // begins below the header, so the height is mapped across. Three pixels past the last row's
    // bottom edge is already off the items.
    return QPoint(10, pView->viewport()->mapFrom(pView, QPoint(0, rc.bottom + 3)).y());
}

TEST_F(HelpDialogTest, OKEnterAndADoubleClickBeforeAnyItemChangeDoNothing) {
    ASSERT_TRUE(ShowHelp());
    const FieldState before = State();
    // With no row stored, all three ways of running one are tried in turn: the button, the Return
    // key and a double click that touches no item.
    ClickOK();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, BelowTheRows(Help()->m_listHelp, List()));
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Help()->m_nSelItem, -1);
    EXPECT_TRUE(Help()->IsWindowVisible());
}

TEST_F(HelpDialogTest, EnterRunsTheStoredRow) {
    ASSERT_TRUE(ShowHelp());
    ClickRow(kRowNew);
    // The key goes to whatever has the focus after the click on the row, as it would for a user,
    // and not to the OK button directly.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(View()->m_BallList.GetCount(), 1);
}

TEST_F(HelpDialogTest, ARowThatLostItsSelectionStillRuns) {
    ASSERT_TRUE(ShowHelp());
    ClickRow(kRowNew);
    // A click with Ctrl held takes the selection off the row again. The stored row is separate
    // from the selection, so it stays and OK still runs it.
    ClickRow(kRowNew, Qt::ControlModifier);
    EXPECT_EQ(Help()->m_listHelp.GetItemState(kRowNew, LVIS_SELECTED), 0u);
    EXPECT_EQ(Help()->m_nSelItem, kRowNew);
    ClickOK();
    EXPECT_EQ(View()->m_BallList.GetCount(), 1);
}

TEST_F(HelpDialogTest, ADoubleClickRunsTheStoredRowWhereverThePointerIs) {
    ASSERT_TRUE(ShowHelp());
    ClickRow(kRowNew);
    // The pointer is below the items, so no new row is stored and the one from the earlier click
    // runs.
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, BelowTheRows(Help()->m_listHelp, List()));
    EXPECT_EQ(View()->m_BallList.GetCount(), 1) << "off the items";
    // Here the pointer is on another row, so the double click first stores that row and then runs
    // it, which switches Xor off.
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(kRowXor));
    EXPECT_EQ(View()->m_bXor, FALSE) << "on a row, which its first click stored";
}

TEST_F(HelpDialogTest, TheHelpCommandShowsTheSameDialogEveryTime) {
    CDlgHelp* pHelp = Help();
    ASSERT_TRUE(ShowHelp());
    ClickRow(kRowXor);
    // Again while it is shown, from the menu's command.
    Frame()->SendMessage(WM_COMMAND, ID_HELP_HELP);
    EXPECT_TRUE(pHelp->IsWindowVisible());
    // The two ways to close the dialog by hand: the Escape key and closing its window. Both may
    // only hide it, because the view goes on using the same object.
    const std::function<void()> closers[] = {
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
        [] { HelpWidget()->close(); },
    };
    for (const auto& close : closers) {
        close();
        EXPECT_FALSE(pHelp->IsWindowVisible());
        ASSERT_TRUE(Activate(Widget()));
        ASSERT_TRUE(ShowHelp());
        // The same pointer with its rows, stored row and selection intact shows that the dialog
        // was hidden and not built anew.
        EXPECT_EQ(Help(), pHelp);
        EXPECT_EQ(pHelp->m_listHelp.GetItemCount(), 14);
        EXPECT_EQ(pHelp->m_nSelItem, kRowXor) << "it keeps its row";
        EXPECT_EQ(pHelp->m_listHelp.GetItemState(kRowXor, LVIS_SELECTED), LVIS_SELECTED);
    }
}

TEST_F(HelpDialogTest, ARepeatedInitialUpdateKeepsTheOneDialog) {
    CDlgHelp* pHelp = Help();
    // The view has made its dialog already, so a second initial update must neither replace it nor
    // cut its tie to the view.
    View()->OnInitialUpdate();
    EXPECT_EQ(Help(), pHelp);
    EXPECT_EQ(pHelp->m_pView, View());
}

TEST_F(HelpDialogTest, TheAboutRowRunsTheModalAboutBoxWhileTheBallsMoveOn) {
    ASSERT_TRUE(ShowHelp());
    RunRow(kRowNew);
    // The field has to change while the About box is open, so a moving ball is needed before it
    // opens.
    SpeedUpNewestBall();
    bool bAboutShown = false;
    bool bFieldRedrawn = false;
    bool bHelpShown = false;
    // Queued before the row runs, because RunRow does not return while the modal box is open; the
    // timer fires inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        QWidget* pModal = QApplication::activeModalWidget();
        const CNativeWindow* pNative = pModal != nullptr ? CNativeWindow::FromWidget(pModal) : nullptr;
        CWnd* pAbout = pNative != nullptr ? pNative->GetOwner() : nullptr;
        // Without an About box the flags stay false, and the checks after the run report it.
        if (pAbout == nullptr) return;
        bAboutShown = pAbout->GetWindowText() == L"About Caromix" && pAbout->GetParent() == Frame();
        bHelpShown = Help()->IsWindowVisible() != FALSE;
        const std::vector<std::uint32_t> before = Picture();
        // Waiting here keeps processing events, so the program's timers can go on under the open
        // box until the picture differs from the first one.
        bFieldRedrawn = QTest::qWaitFor([&] { return Picture() != before; });
        // Pressing OK closes the box, which lets the RunRow call below return.
        QTest::mouseClick(CNativeWindow::WidgetOf(pAbout->GetDlgItem(IDOK)), Qt::LeftButton);
    });
    RunRow(kRowAbout);
    EXPECT_TRUE(bAboutShown);
    EXPECT_TRUE(bHelpShown) << "the help dialog stays shown behind it";
    EXPECT_TRUE(bFieldRedrawn) << "the field was drawn with the ball moved on";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the About box is closed";
    EXPECT_TRUE(Help()->IsWindowVisible());
    EXPECT_EQ(Help()->m_nSelItem, kRowAbout);
}

// Ends the program, so it stands in a suite of its own.
class HelpDialogExitTest : public HelpDialogTest {};

TEST_F(HelpDialogExitTest, TheExitRowEndsTheProgram) {
    // Taken before the exit, as the view and document that lead to the template no longer exist
    // afterwards.
    CSingleDocTemplate* pTemplate = View()->GetDocument()->GetDocTemplate();
    ASSERT_TRUE(ShowHelp());
    RunRow(kRowExit);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(pTemplate->GetOnlyDocument(), nullptr) << "the document, its frame and its view are gone";
}

}  // namespace
