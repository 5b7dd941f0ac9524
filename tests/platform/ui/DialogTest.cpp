// Dialogs: made from their templates in dialog units, modeless and modal,
// their commands from buttons, keys and the close box, and the window
// operations that dialogs use on their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/ui/AfxRes.h"
#include "platform/ui/Icon.h"
#include "tests/platform/ui/DialogFixture.h"

namespace {

// The trace is compared whole, so it also shows that filling the list during the initialisation
// sends no item notification to the dialog.
TEST_F(DialogTest, CreateMakesTheWindowHiddenAndRunsOnInitDialogInside) {
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    EXPECT_EQ(dlg.m_trace, std::vector<std::string>{"init"});
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetWindowText(), L"Test Dialog");
    // The data exchange of the initialisation bound the members, which
    // filled the list.
    EXPECT_EQ(dlg.GetDlgItem(IDOK), &dlg.m_btnOK);
    // Addresses are compared, as the lookup has to return the bound member itself and not another
    // object for the same control.
    EXPECT_EQ(dlg.GetDlgItem(IDC_TEST_LIST), &dlg.m_list);
    EXPECT_EQ(CWnd::FromHandle(dlg.m_list.m_hWnd), &dlg.m_list);
    EXPECT_EQ(dlg.m_list.GetParent(), &dlg);
    EXPECT_EQ(dlg.m_list.GetItemCount(), 3);
    EXPECT_EQ(dlg.GetDlgItem(4242), nullptr);
    EXPECT_FALSE(dlg.Create(IDD_TEST)) << "it has its window already";
}

TEST_F(DialogTest, ATemplateThatIsNotThereMakesNoDialog) {
    CTestDialog dlg(4242);
    EXPECT_FALSE(dlg.Create(4242));
    // The result for a dialog that could not be made must differ from IDOK and IDCANCEL, which
    // tell how a dialog ended.
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_TRUE(dlg.m_trace.empty());
}

// The mark stays in the window's text, which callers read back as the template has it, and is left
// out only in what the QLabel displays.
TEST_F(DialogTest, StaticTextHidesItsMnemonicMarks) {
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    const CWnd* pLabel = dlg.GetDlgItem(IDC_TEST_LABEL);
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->GetWindowText(), L"&Label");
    EXPECT_EQ(static_cast<QLabel*>(WidgetOf(pLabel))->text(), QStringLiteral("Label"));
}

TEST_F(DialogTest, DialogUnitsAreQuartersOfALetterAndEighthsOfALine) {
    for (UINT nIDD : {IDD_TEST, IDD_TEST_LARGE}) {
        CTestDialog dlg(nIDD);
        ASSERT_TRUE(dlg.Create(nIDD));
        const QFontMetricsF metrics(WidgetOf(&dlg)->font());
        // The mean advance of the 52 upper and lower case letters serves as the width of a letter.
        const double letter =
            metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
        // The label is 40 by 8 units: ten letters, one line.
        RECT rc;
        dlg.GetDlgItem(IDC_TEST_LABEL)->GetWindowRect(&rc);
        // The tolerance allows for a letter width rounded to whole pixels: up to half a pixel for
        // each of ten letters, and one more for the edge, makes 6.
        EXPECT_NEAR(rc.right - rc.left, 10 * letter, 10 * 0.5 + 1) << nIDD;
        EXPECT_NEAR(rc.bottom - rc.top, metrics.height(), 1) << nIDD;
        // The client area is 200 by 120 units.
        dlg.GetClientRect(&rc);
        // 200 units are 50 letters and 120 units are 15 lines, which by the same reckoning allows
        // 26 and 8.5 pixels. The client rectangle starts at 0, 0, so right and bottom are its
        // size.
        EXPECT_NEAR(rc.right, 50 * letter, 50 * 0.5 + 1) << nIDD;
        EXPECT_NEAR(rc.bottom, 15 * metrics.height(), 15 * 0.5 + 1) << nIDD;
    }
}

TEST_F(DialogTest, MapDialogRectConvertsWithTheDialogsFont) {
    for (UINT nIDD : {IDD_TEST, IDD_TEST_LARGE}) {
        CTestDialog dlg(nIDD);
        RECT rcUnits{0, 0, 200, 120};  // the template's size
        // Called before Create on purpose. The rectangle must come back unchanged, and its units
        // are converted further down once there is a font.
        dlg.MapDialogRect(&rcUnits);
        EXPECT_EQ(rcUnits, (RECT{0, 0, 200, 120})) << "no window, nothing to measure with";
        ASSERT_TRUE(dlg.Create(nIDD));
        RECT rcClient;
        dlg.GetClientRect(&rcClient);
        dlg.MapDialogRect(&rcUnits);
        // No tolerance here: MapDialogRect must round just as the creation from the template does,
        // or places worked out in units would be off from the controls by a pixel.
        EXPECT_EQ(rcUnits, rcClient) << nIDD;
        // The label, 40 by 8 units at 10,8.
        RECT rcLabel{10, 8, 50, 16};
        dlg.MapDialogRect(&rcLabel);
        RECT rcShown;
        dlg.GetDlgItem(IDC_TEST_LABEL)->GetWindowRect(&rcShown);
        // GetWindowRect answers in screen coordinates, while the mapped rectangle is relative to
        // the dialog.
        dlg.ScreenToClient(&rcShown);
        EXPECT_EQ(rcLabel, rcShown) << nIDD;
    }
}

// A fixed-size dialog with a caption and a system menu: the window manager
// is asked for a title bar and a close box, and for neither minimise nor
// maximise.
TEST_F(DialogTest, AFixedDialogAsksForACaptionAndACloseBoxOnly) {
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    const QWidget* pWidget = WidgetOf(&dlg);
    const Qt::WindowFlags flags = pWidget->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    // Equal limits are what keeps a Qt window from being resized.
    EXPECT_EQ(pWidget->minimumSize(), pWidget->maximumSize());
}

// The label comes earlier in the template but has no WS_TABSTOP, so the list is the first that may
// take the focus. The window must be active before Qt reports a focus widget.
TEST_F(DialogTest, TheFocusStartsOnTheFirstTabStop) {
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    ASSERT_TRUE(ShowActive(dlg));
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(&dlg.m_list));
}

// One way for the user to end a dialog, with the trace entry it must cause. The modal test also
// derives the expected result of DoModal from that entry.
struct EndCase {
    const char* name;
    std::function<void(CTestDialog&)> act;
    const char* command;
};

// The ways to give OK or Cancel, each with the focus in the list.
std::vector<EndCase> EndCases() {
    // The focus widget is looked up when the key is sent, not when the table is built, since the
    // dialog is not yet shown at that time.
    const auto key = [](Qt::Key k) { return [k](CTestDialog&) { QTest::keyClick(QApplication::focusWidget(), k); }; };
    return {
        {"OK button",
         [](CTestDialog& dlg) { QTest::mouseClick(CNativeWindow::WidgetOf(&dlg.m_btnOK), Qt::LeftButton); }, "ok"},
        {"Enter", key(Qt::Key_Return), "ok"},
        {"Esc", key(Qt::Key_Escape), "cancel"},
        {"Cancel button",
         [](CTestDialog& dlg) { QTest::mouseClick(CNativeWindow::WidgetOf(dlg.GetDlgItem(IDCANCEL)), Qt::LeftButton); },
         "cancel"},
        {"close box", [](CTestDialog& dlg) { CNativeWindow::WidgetOf(&dlg)->close(); }, "cancel"},
    };
}

// One dialog goes through all the rounds. The handle and the three list rows that are still there
// show that each command only hid the window.
TEST_F(DialogTest, OkAndCancelHideAModelessDialogThatCanBeShownAgain) {
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    for (const EndCase& c : EndCases()) {
        ASSERT_TRUE(ShowActive(dlg)) << c.name;
        // A click in an earlier round may have moved the focus to a button, and the keys are to be
        // tried from the list.
        WidgetOf(&dlg.m_list)->setFocus();
        // Drops "init" and whatever showing and focusing added, so that only the action's own
        // entry remains to compare.
        dlg.m_trace.clear();
        c.act(dlg);
        EXPECT_EQ(dlg.m_trace, std::vector<std::string>{c.command}) << c.name;
        EXPECT_FALSE(dlg.IsWindowVisible()) << c.name;
        EXPECT_NE(dlg.m_hWnd, nullptr) << c.name;
        EXPECT_EQ(dlg.m_list.GetItemCount(), 3) << c.name;
    }
}

TEST_F(DialogTest, ADisabledDefaultButtonGivesNoOk) {
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    ASSERT_TRUE(ShowActive(dlg));
    // EnableWindow returns whether the window was disabled before the call, hence false here and
    // true when it is enabled again below.
    EXPECT_FALSE(dlg.m_btnOK.EnableWindow(FALSE)) << "it was enabled";
    EXPECT_FALSE(dlg.m_btnOK.IsWindowEnabled());
    QTest::mouseClick(WidgetOf(&dlg.m_btnOK), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Only "ok" is counted, because the trace also holds "init" and may hold notifications from
    // the list.
    EXPECT_EQ(std::count(dlg.m_trace.begin(), dlg.m_trace.end(), "ok"), 0);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_TRUE(dlg.m_btnOK.EnableWindow(TRUE)) << "it was disabled";
    EXPECT_TRUE(dlg.m_btnOK.IsWindowEnabled());
}

// A top-level window that counts its timer's ticks.
class CTickWnd : public CWnd {
public:
    int m_nTicks = 0;

protected:
    DECLARE_MESSAGE_MAP()
    void OnTimer(UINT_PTR /*nIDEvent*/) { ++m_nTicks; }
};

BEGIN_MESSAGE_MAP(CTickWnd, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST_F(DialogTest, DoModalRunsAboveTheMainWindowWhoseTimersGoOn) {
    // Stands in as the program's main window; its ticks show whether messages still reach it while
    // a dialog is modal.
    CTickWnd main;
    ASSERT_TRUE(main.Create(nullptr, L"Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 320, 240}, nullptr, 0));
    main.ShowWindow(SW_SHOWNORMAL);
    main.SetTimer(1, 1);
    // The dialog is given no parent, so it has to find its owner through the application.
    m_app.m_pMainWnd = &main;
    for (const EndCase& c : EndCases()) {
        CTestDialog dlg;
        bool bSawModal = false;
        int nTicksWhileModal = 0;
        // DoModal returns only when the dialog has ended, so the checks and the closing action are
        // queued beforehand and run inside its loop. The captured locals outlive the call for the
        // same reason.
        QTimer::singleShot(0, [&] {
            QWidget* pModal = QApplication::activeModalWidget();
            bSawModal = pModal != nullptr && pModal == WidgetOf(&dlg) && dlg.GetParent() == &main;
            const int nBefore = main.m_nTicks;
            // qWaitFor keeps handling events while it waits, so the timer can tick. Three more
            // ticks than before prove that it goes on and was not just finishing one.
            EXPECT_TRUE(QTest::qWaitFor([&] { return main.m_nTicks >= nBefore + 3; }));
            nTicksWhileModal = main.m_nTicks - nBefore;
            if (pModal != nullptr) {
                // Keys go to the focus widget, which Qt has only in an active window.
                pModal->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(pModal));
            }
            c.act(dlg);
        });
        const INT_PTR nResult = dlg.DoModal();
        EXPECT_EQ(nResult, std::string(c.command) == "ok" ? IDOK : IDCANCEL) << c.name;
        EXPECT_TRUE(bSawModal) << c.name;
        EXPECT_GE(nTicksWhileModal, 3) << c.name;
        EXPECT_EQ(dlg.m_hWnd, nullptr) << c.name << ": the window is gone after the loop";
    }
    // The fixture's application outlives the local window, so the pointer must be cleared before
    // main goes.
    m_app.m_pMainWnd = nullptr;
    main.DestroyWindow();
}

TEST_F(DialogTest, AControlIsVisibleOnlyWhileEveryAncestorIs) {
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    CWnd* pHidden = dlg.GetDlgItem(IDC_TEST_HIDDEN);
    ASSERT_NE(pHidden, nullptr);
    // The button has WS_VISIBLE itself, so the answer can only come from its parent.
    EXPECT_FALSE(dlg.m_btnOK.IsWindowVisible()) << "its dialog is hidden";
    dlg.ShowWindow(SW_SHOWNORMAL);
    EXPECT_TRUE(dlg.m_btnOK.IsWindowVisible());
    EXPECT_FALSE(pHidden->IsWindowVisible()) << "its template has no WS_VISIBLE";
    // ShowWindow returns whether the window was visible before the call.
    EXPECT_TRUE(dlg.m_btnOK.ShowWindow(SW_HIDE)) << "it was visible";
    EXPECT_FALSE(dlg.m_btnOK.IsWindowVisible());
}

TEST_F(DialogTest, MovedWindowsReportTheRectanglesTheyWereGiven) {
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    const RECT places[] = {{5, 6, 75, 26}, {0, 0, 1, 1}, {30, 40, 130, 90}};
    for (const RECT& place : places) {
        // MoveWindow takes a size where RECT holds edges: 5, 6, 75, 26 becomes 70 by 20. The place
        // of one pixel shows that no minimum size of the button gets in the way.
        dlg.m_btnOK.MoveWindow(place.left, place.top, place.right - place.left, place.bottom - place.top);
        RECT rc;
        dlg.m_btnOK.GetWindowRect(&rc);
        dlg.ScreenToClient(&rc);
        EXPECT_EQ(rc, place);
    }
    // A dialog moves in screen pixels and keeps the size that it is given.
    dlg.MoveWindow(40, 50, 300, 200);
    RECT rc;
    dlg.GetWindowRect(&rc);
    EXPECT_EQ(rc, (RECT{40, 50, 340, 250}));
    dlg.GetClientRect(&rc);
    // The client area has the full 300 by 200 that was given, so the size of a dialog does not
    // include the title bar and frame.
    EXPECT_EQ(rc, (RECT{0, 0, 300, 200}));
    // Both limits have to follow the new size; otherwise the old ones would hold the dialog at its
    // former size.
    EXPECT_EQ(WidgetOf(&dlg)->minimumSize(), WidgetOf(&dlg)->maximumSize());
}

TEST_F(DialogTest, IconsComeFromTheModuleForTheCaptionAndStaticIcons) {
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    const HICON hIcon = LoadIcon(AfxGetInstanceHandle(), IDI_TEST);
    ASSERT_NE(hIcon, nullptr);
    EXPECT_EQ(LoadIcon(AfxGetInstanceHandle(), IDI_TEST), hIcon) << "icons are shared";
    EXPECT_EQ(LoadIcon(AfxGetInstanceHandle(), IDI_TEST + 1), nullptr) << "no such icon";
    EXPECT_EQ(LoadIcon(nullptr, IDI_TEST), nullptr);
    dlg.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    // Asks for the image's own size of 2 by 2, so that no scaling changes the colour of the pixel
    // compared.
    const QImage caption = WidgetOf(&dlg)->windowIcon().pixmap(2, 2).toImage();
    ASSERT_FALSE(caption.isNull());
    EXPECT_EQ(caption.pixelColor(1, 1), QColor(200, 30, 30));
    const QPixmap shown = static_cast<QLabel*>(WidgetOf(dlg.GetDlgItem(IDC_TEST_ICON)))->pixmap();
    ASSERT_FALSE(shown.isNull());
    // The label may show the icon larger than it is stored, so the middle of whatever is shown is
    // sampled.
    EXPECT_EQ(shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2), QColor(200, 30, 30));
}

}  // namespace
