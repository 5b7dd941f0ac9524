// The main frame's status bar: the idle message, the prompts of highlighted
// menu items, the lock-key panes, and View > Toolbar and View > Status Bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <algorithm>
#include <map>

#include "platform/ui/LockKeys.h"
#include "tests/platform/ui/RunUntilIdle.h"
#include "tests/shell/ShellFixture.h"

namespace {

// Pops up menus, moves the pointer and switches faked lock keys, then reads the texts back from
// the status bar's panes. RunUntilIdle stands before checks of texts that are brought up to date
// at idle time. The lock states come from a source that a test can replace with a FakeLockKeys of
// its own. As the tests share one frame, TearDown drops that source and shows both bars again
// before the field is restored.
class StatusBarTest : public ShellTest {
protected:
    void TearDown() override {
        // A FakeLockKeys is a local of the test body, which has ended by now, so the pointer to it
        // must go before the next idle run asks for a lock state.
        AfxSetLockKeySource(nullptr);
        for (CControlBar* pBar :
             {static_cast<CControlBar*>(&Frame()->m_ToolBar), static_cast<CControlBar*>(&Frame()->m_StatusBar)}) {
            Frame()->ShowControlBar(pBar, TRUE);
        }
        ShellTest::TearDown();
    }

    static std::wstring String(UINT nID) {
        std::wstring text;
        AfxLoadString(nID, text);
        return text;
    }
    static std::wstring MessagePane() { return Frame()->m_StatusBar.GetPaneText(0); }

    // The panes' labels as they show, from the left.
    static std::vector<std::wstring> ShownPanes() {
        // findChildren follows the order of the object tree, not of the screen. Sorting by x puts
        // the message pane at index 0 and the lock panes at 1 to 3, as the tests expect them.
        QList<QLabel*> labels = CNativeWindow::WidgetOf(&Frame()->m_StatusBar)->findChildren<QLabel*>();
        std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
        std::vector<std::wstring> texts;
        for (const QLabel* pLabel : labels) texts.push_back(pLabel->text().toStdWString());
        return texts;
    }

    static QMenu* Menu(int nIndex) {
        return qobject_cast<QMainWindow*>(Widget())->menuBar()->actions().at(nIndex)->menu();
    }
    // Finds an item by the command ID kept in its action's data. The result is null when the menu
    // has no such item, so callers pass an ID that the menu holds.
    static QAction* Item(QMenu* pMenu, UINT nID) {
        for (QAction* pAction : pMenu->actions()) {
            if (!pAction->isSeparator() && pAction->data().toUInt() == nID) return pAction;
        }
        return nullptr;
    }
};

TEST_F(StatusBarTest, ShowsTheIdleMessageAndOnePanePerIndicator) {
    RunUntilIdle();
    EXPECT_EQ(MessagePane(), String(AFX_IDS_IDLEMESSAGE));
    EXPECT_EQ(ShownPanes().size(), std::size(g_aIndicators));
    EXPECT_EQ(ShownPanes().front(), String(AFX_IDS_IDLEMESSAGE));
    // QMainWindow::statusBar() makes an empty bar when none has been set, so only comparing the
    // widgets shows that the window uses the frame's own bar.
    EXPECT_EQ(static_cast<QWidget*>(Window()->statusBar()), CNativeWindow::WidgetOf(&Frame()->m_StatusBar));
}

TEST_F(StatusBarTest, AHighlightedMenuItemShowsItsPromptAndClosingTheMenuTheIdleMessage) {
    RunUntilIdle();
    QMenu* pView = Menu(2);
    // popup() returns at once, unlike exec(), so the test can go on while the menu is open.
    pView->popup(QPoint(0, 0));
    for (UINT nID : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_VIEW_XOR}) {
        pView->setActiveAction(Item(pView, nID));
        const std::wstring prompt = String(nID);
        // The program's own commands have no prompt: the pane is empty then.
        EXPECT_EQ(MessagePane(), prompt.substr(0, prompt.find(L'\n'))) << nID;
    }
    // The loop ended on ID_VIEW_XOR, which has no prompt, so the idle message after hide() is a
    // visible change.
    EXPECT_TRUE(MessagePane().empty());
    pView->hide();
    EXPECT_EQ(MessagePane(), String(AFX_IDS_IDLEMESSAGE));
}

TEST_F(StatusBarTest, ADisabledMenuItemUnderThePointerShowsItsPromptLikeAnEnabledOne) {
    RunUntilIdle();
    QMenu* pFile = Menu(0);
    pFile->popup(QPoint(0, 0));
    QAction* pDelete = Item(pFile, ID_FILE_DELETE);
    ASSERT_FALSE(pDelete->isEnabled());  // nothing is selected
    // New is highlighted first to fill the pane; otherwise an empty pane on Delete could be one
    // that had been empty before.
    pFile->setActiveAction(Item(pFile, ID_FILE_NEW));
    ASSERT_FALSE(MessagePane().empty());  // New has the framework's prompt
    const QPoint onDelete = pFile->actionGeometry(pDelete).center();
    QMouseEvent move(QEvent::MouseMove, onDelete, pFile->mapToGlobal(onDelete), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(pFile, &move);
    // Delete is the program's own command: no prompt.
    EXPECT_EQ(MessagePane(), L"");
    pFile->hide();
    EXPECT_EQ(MessagePane(), String(AFX_IDS_IDLEMESSAGE));
}

class FakeLockKeys : public CLockKeySource {
public:
    // at() throws for a key that the map lacks, so m_states needs an entry for each lock that is
    // asked about before the next idle run.
    std::optional<bool> IsLockOn(LockKey key) const override { return m_states.at(key); }
    std::map<LockKey, std::optional<bool>> m_states;
};

TEST_F(StatusBarTest, TheLockPanesShowTheirTextsExactlyWhileTheLocksAreOn) {
    struct LockCase {
        std::optional<bool> caps, num, scroll;
    };
    const LockCase cases[] = {
        {true, false, false}, {false, true, false},  {false, false, true},
        {true, true, true},   {false, false, false}, {std::nullopt, true, std::nullopt},
    };
    FakeLockKeys fake;
    AfxSetLockKeySource(&fake);
    for (const LockCase& c : cases) {
        fake.m_states = {{LockKey::CapsLock, c.caps}, {LockKey::NumLock, c.num}, {LockKey::ScrollLock, c.scroll}};
        RunUntilIdle();
        const std::vector<std::wstring> panes = ShownPanes();
        // The message pane and three lock panes; the indexes below rely on this count.
        ASSERT_EQ(panes.size(), 4u);
        // An unknown state counts as off: in the last case Caps Lock and Scroll Lock are nullopt,
        // so panes 1 and 3 must be empty while pane 2 shows its text.
        EXPECT_EQ(panes[1], c.caps.value_or(false) ? String(ID_INDICATOR_CAPS) : L"");
        EXPECT_EQ(panes[2], c.num.value_or(false) ? String(ID_INDICATOR_NUM) : L"");
        EXPECT_EQ(panes[3], c.scroll.value_or(false) ? String(ID_INDICATOR_SCRL) : L"");
    }
}

// A window that grew with the text of a pane would widen a small frame, and
// one that the window manager is about to maximise would be resized instead.
TEST_F(StatusBarTest, NoTextOfAPaneChangesTheWindowsMinimumSize) {
    FakeLockKeys fake;
    AfxSetLockKeySource(&fake);
    fake.m_states = {{LockKey::CapsLock, false}, {LockKey::NumLock, false}, {LockKey::ScrollLock, false}};
    RunUntilIdle();
    // The measure to compare with is taken while the lock panes are empty.
    const QSize minimum = Window()->minimumSizeHint();
    for (const UINT nID : {UINT(ID_EDIT_CUT), UINT(ID_APP_EXIT), UINT(ID_VIEW_XOR), UINT(AFX_IDS_IDLEMESSAGE)}) {
        Frame()->SetMessageTracking(nID);
        fake.m_states = {{LockKey::CapsLock, true}, {LockKey::NumLock, true}, {LockKey::ScrollLock, true}};
        RunUntilIdle();
        EXPECT_EQ(Window()->minimumSizeHint(), minimum) << nID;
    }
}

TEST_F(StatusBarTest, ViewItemsHideAndShowTheirBarsAndAreTickedWhileTheBarIsShown) {
    struct BarCase {
        UINT nID;
        CControlBar* pBar;
    };
    const BarCase bars[] = {{ID_VIEW_TOOLBAR, &Frame()->m_ToolBar}, {ID_VIEW_STATUS_BAR, &Frame()->m_StatusBar}};
    QMenu* pView = Menu(2);
    for (const BarCase& b : bars) {
        // Both bars start out shown, so the first trigger hides the bar and the second shows it
        // again.
        for (bool bShownAfter : {false, true}) {
            Item(pView, b.nID)->trigger();
            EXPECT_EQ(b.pBar->IsWindowVisible() != FALSE, bShownAfter) << b.nID;
            EXPECT_TRUE(Frame()->IsWindowVisible());
            // Qt emits this signal just before a menu opens. Emitting it here brings the tick up
            // to date without popping up the menu.
            emit pView->aboutToShow();
            EXPECT_EQ(Item(pView, b.nID)->isChecked(), bShownAfter) << b.nID;
        }
    }
}

}  // namespace
