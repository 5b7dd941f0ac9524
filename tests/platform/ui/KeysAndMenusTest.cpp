// Accelerators and menus in an active window: keys run their commands
// along the route, the keys of disabled commands do nothing, and opening
// a menu runs the update rules of its items.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "tests/platform/ui/FrameworkFixture.h"

namespace {

// Runs the whole program start and waits until the window is active, because Qt delivers shortcuts
// only to an active window. The trace is emptied last, so that a test sees just the calls its own
// keys and menu choices cause.
class KeysTest : public FrameworkTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        FrameWidget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FrameWidget()));
        Trace().clear();
    }

    QMenu* TestMenu() const { return static_cast<QMainWindow*>(FrameWidget())->menuBar()->actions().front()->menu(); }
    // Finds an item by the command stored in its action's data; null when the menu has none.
    QAction* Item(UINT nID) const {
        for (QAction* pAction : TestMenu()->actions()) {
            if (!pAction->isSeparator() && pAction->data().toUInt() == nID) return pAction;
        }
        return nullptr;
    }
};

struct KeyCase {
    Qt::Key key;
    std::vector<std::string> trace;
};

TEST_F(KeysTest, EachKeyRunsItsCommandOnceAlongTheRoute) {
    // A trace entry names the class that handled the command and the command's number. Ctrl+1
    // expects the single entry "view 100": the view comes first on the route, and a handled
    // command goes no further. An empty list means that nothing ran.
    const KeyCase cases[] = {
        {Qt::Key_1, {"view 100"}}, {Qt::Key_2, {"doc 101"}}, {Qt::Key_3, {"frame 102"}},
        {Qt::Key_4, {"app 103"}},  {Qt::Key_5, {}},  // nobody handles it
        {Qt::Key_6, {}},                             // its update rule disables it
    };
    for (const KeyCase& c : cases) {
        Trace().clear();
        QTest::keyClick(FrameWidget(), c.key, Qt::ControlModifier);
        EXPECT_EQ(Trace(), c.trace) << "Ctrl+" << char('0' + (c.key - Qt::Key_0));
    }
}

TEST_F(KeysTest, OpeningAMenuRunsTheUpdateRulesOfItsItems) {
    // Items start in the opposite of their expected state, so that a pass proves the rules ran.
    for (UINT nID : {kCmdNobody, kCmdViewDisabled, kCmdAll}) Item(nID)->setEnabled(nID != kCmdAll);
    // The signal is emitted directly, which runs the update without popping up a menu that would
    // then have to be closed.
    emit TestMenu()->aboutToShow();
    struct ItemCase {
        UINT nID;
        bool enabled;
    };
    const ItemCase cases[] = {
        {kCmdAll, true},     {kCmdDocFrameApp, true}, {kCmdFrameApp, true},
        {kCmdAppOnly, true}, {kCmdNobody, false},     {kCmdViewDisabled, false},
    };
    for (const ItemCase& c : cases) {
        ASSERT_NE(Item(c.nID), nullptr) << c.nID;
        EXPECT_EQ(Item(c.nID)->isEnabled(), c.enabled) << c.nID;
    }
}

TEST_F(KeysTest, MenuItemsShowTheirTextShortcutAndPrompt) {
    EXPECT_EQ(TestMenu()->title(), QStringLiteral("&Test"));
    EXPECT_EQ(Item(kCmdAll)->text(), QStringLiteral("&All\tCtrl+1"));
    EXPECT_EQ(Item(kCmdAll)->statusTip(), QStringLiteral("Everybody handles this"));
    EXPECT_EQ(Item(kCmdAll)->toolTip(), QStringLiteral("All"));
    EXPECT_TRUE(Item(kCmdNobody)->statusTip().isEmpty());
}

TEST_F(KeysTest, ChoosingAMenuItemRunsItsCommand) {
    // Triggering the action takes the place of a click; the command must then take the same route
    // as its key, Ctrl+3 above.
    Item(kCmdFrameApp)->trigger();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"frame 102"}));
}

}  // namespace
