// The frame's control bars at the framework level: a toolbar from a
// resource table whose buttons follow the update rules once the program is
// idle, the rules of View > Toolbar and View > Status Bar without bars, and
// the lock-key indicators with a source of the test's own.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QToolBar>
#include <map>

#include "platform/ui/LockKeys.h"
#include "platform/ui/ToolBar.h"
#include "tests/platform/ui/FrameworkFixture.h"
#include "tests/platform/ui/RunUntilIdle.h"

namespace {

constexpr UINT IDR_BARS = 300;         // two buttons with two images
constexpr UINT IDR_SHORT_STRIP = 301;  // two buttons, one image

// The separator is an entry of the button table but needs no image, so this table asks for two
// images, one for kCmdAll and one for kCmdNobody.
constexpr UINT kTwoButtons[] = {kCmdAll, ID_SEPARATOR, kCmdNobody};
constexpr RES_TOOLBAR kToolBars[] = {{IDR_BARS, 2, 1, kTwoButtons}, {IDR_SHORT_STRIP, 2, 1, kTwoButtons}};
constexpr COLORREF kPalette[] = {RGB(0, 0, 0), RGB(255, 255, 255)};
constexpr const char* kTwoImages[] = {"0.1."};
constexpr const char* kOneImage[] = {"0."};
// Both toolbars declare images 2 wide, so a strip 4 wide holds 4 / 2 = 2 of them, enough for the
// buttons, while the short strip holds 2 / 2 = 1 and leaves the second button without one.
constexpr RES_BITMAP kBitmaps[] = {{IDR_BARS, 4, 1, kPalette, kTwoImages},
                                   {IDR_SHORT_STRIP, 2, 1, kPalette, kOneImage}};

class FrameBarsTest : public FrameworkTest {
protected:
    // The base constructor has already set g_resTrace as the resources; this one replaces it with
    // a copy that also has the bars, so the shared table stays unchanged for other tests.
    FrameBarsTest() {
        m_module = g_resTrace;
        m_module.toolBars = kToolBars;
        m_module.bitmaps = kBitmaps;
        AfxSetResourceHandle(&m_module);
    }
    // Members of this class are destroyed before the base destructor's body runs, so leaving
    // CloseAllDocuments to the base would close the frame after m_toolBar is gone. The lock-key
    // source is reset because a test may have set a local object that no longer exists by now.
    ~FrameBarsTest() override {
        AfxSetLockKeySource(nullptr);
        m_pApp->CloseAllDocuments();  // while the bars still exist
    }
    // The frame has to exist before the toolbar can be created in it. The bar has no buttons until
    // a test calls LoadToolBar.
    void SetUp() override {
        ASSERT_TRUE(Start());
        ASSERT_TRUE(m_toolBar.CreateEx(Frame()));
    }

    QToolBar* Buttons() const { return qobject_cast<QToolBar*>(CNativeWindow::WidgetOf(&m_toolBar)); }

    // Asks pFrame for the state of one command without any menu or button: the answer is left in
    // the returned object, in m_bEnabled and m_nCheck.
    static CCmdUI Update(CFrameWnd* pFrame, UINT nID) {
        CCmdUI state;
        state.m_nID = nID;
        state.DoUpdate(pFrame, TRUE);
        return state;
    }

    // The resource handle points at this member, so it has to live as long as resources are looked
    // up; being declared before the toolbar, it is also destroyed after it.
    RESOURCE_MODULE m_module;
    CToolBar m_toolBar;
};

TEST_F(FrameBarsTest, AToolbarLoadsOnlyWithAnImageForEachButton) {
    struct LoadCase {
        UINT nID;
        BOOL bLoads;
    };
    // The loads that must fail come first, 999 being in neither table, so that the successful one
    // is last and its buttons are there for the comparison below.
    const LoadCase cases[] = {{IDR_SHORT_STRIP, FALSE}, {999, FALSE}, {IDR_BARS, TRUE}};
    for (const LoadCase& c : cases) EXPECT_EQ(m_toolBar.LoadToolBar(c.nID), c.bLoads) << c.nID;
    std::vector<UINT> items;
    // Separators are noted as 0, which matches the table only because ID_SEPARATOR is 0.
    for (const QAction* pAction : Buttons()->actions())
        items.push_back(pAction->isSeparator() ? 0 : pAction->data().toUInt());
    EXPECT_EQ(items, std::vector<UINT>(std::begin(kTwoButtons), std::end(kTwoButtons)));
}

TEST_F(FrameBarsTest, ButtonsFollowTheUpdateRulesOnceTheProgramIsIdle) {
    ASSERT_TRUE(m_toolBar.LoadToolBar(IDR_BARS));
    // Each button starts in the opposite of its expected state, kCmdAll disabled and kCmdNobody
    // enabled, so the test passes only if the idle update really changed both.
    for (QAction* pAction : Buttons()->actions()) pAction->setEnabled(pAction->data().toUInt() == kCmdNobody);
    RunUntilIdle();
    const std::map<UINT, bool> expected = {{kCmdAll, true}, {kCmdNobody, false}};
    for (const QAction* pAction : Buttons()->actions()) {
        if (pAction->isSeparator()) continue;
        EXPECT_EQ(pAction->isEnabled(), expected.at(pAction->data().toUInt())) << pAction->data().toUInt();
    }
}

TEST_F(FrameBarsTest, TheToolbarSitsInADockBarThatHidesWithoutTheFrame) {
    Frame()->ShowWindow(SW_SHOW);
    ASSERT_TRUE(m_toolBar.IsWindowVisible());
    CWnd* pDockBar = m_toolBar.GetParent();
    ASSERT_NE(pDockBar, nullptr);
    EXPECT_NE(pDockBar, Frame());
    EXPECT_EQ(pDockBar->GetParent(), Frame());
    // Hiding the dock bar takes the toolbar out of sight with it, though the toolbar itself was
    // not told to hide. The command sent next must therefore bring back the dock bar too, and must
    // leave the toolbar in it.
    pDockBar->ShowWindow(SW_HIDE);
    EXPECT_FALSE(m_toolBar.IsWindowVisible());
    EXPECT_TRUE(Frame()->IsWindowVisible());
    Frame()->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_TRUE(m_toolBar.IsWindowVisible());
    EXPECT_EQ(m_toolBar.GetParent(), pDockBar);
}

TEST_F(FrameBarsTest, WithoutAStatusBarItsItemIsDisabledAndUnchecked) {
    const CCmdUI statusBar = Update(Frame(), ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(statusBar.m_bEnabled);
    EXPECT_EQ(statusBar.m_nCheck, 0);
    // The toolbar does exist, so its item serves as the contrast: enabled and checked through the
    // same update path.
    const CCmdUI toolBar = Update(Frame(), ID_VIEW_TOOLBAR);
    EXPECT_TRUE(toolBar.m_bEnabled);
    EXPECT_EQ(toolBar.m_nCheck, 1);
}

// A lock-key source with states set by the test; an empty optional means that the state is
// unknown. IsLockOn throws for a key without an entry, so all three keys need a state before an
// indicator is updated.
class FakeLockKeys : public CLockKeySource {
public:
    std::optional<bool> IsLockOn(LockKey key) const override { return m_states.at(key); }
    std::map<LockKey, std::optional<bool>> m_states;
};

TEST_F(FrameBarsTest, EachIndicatorIsEnabledExactlyWhileItsLockIsOn) {
    struct Indicator {
        UINT nID;
        LockKey key;
    };
    const Indicator indicators[] = {{ID_INDICATOR_CAPS, LockKey::CapsLock},
                                    {ID_INDICATOR_NUM, LockKey::NumLock},
                                    {ID_INDICATOR_SCRL, LockKey::ScrollLock}};
    FakeLockKeys fake;
    AfxSetLockKeySource(&fake);
    for (const std::optional<bool> state :
         {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>()}) {
        for (const Indicator& on : indicators) {
            // The lock under test gets the state and the other two the opposite, so an indicator
            // reading the wrong key is noticed. With true the others are off, with false they are
            // on, and with unknown value_or(true) turns them off.
            for (const Indicator& i : indicators)
                fake.m_states[i.key] = i.nID == on.nID ? state : !state.value_or(true);
            for (const Indicator& i : indicators) {
                // An unknown state counts as off: value_or(false) expects the indicator to be
                // disabled.
                EXPECT_EQ(Update(Frame(), i.nID).m_bEnabled != FALSE, fake.m_states[i.key].value_or(false)) << i.nID;
            }
        }
    }
}

// Uses the source in place when no test has set one, which relies on the fixture above resetting
// it. The platform is asserted first, since under xcb the states could be known.
TEST(LockKeys, AreUnknownWithoutAnX11Display) {
    ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    for (LockKey key : {LockKey::CapsLock, LockKey::NumLock, LockKey::ScrollLock}) {
        EXPECT_FALSE(AfxGetLockKeySource().IsLockOn(key).has_value());
    }
}

}  // namespace
