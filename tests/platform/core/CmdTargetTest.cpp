/*
 * Tests the core's run-time class information and message maps with two small classes, one derived
 * from the other. Each handler only appends a line to the shared g_trace, so the trace shows which
 * handlers ran, in what order and with what arguments. A test that reads the trace clears it
 * first.
 */
#include "platform/core/CmdTarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CCmdUI {};  // only passed through by the core layer

namespace {

std::vector<std::string> g_trace;

class CBaseTarget : public CCmdTarget {
    DECLARE_DYNCREATE(CBaseTarget)
public:
    void OnOne() { g_trace.push_back("base one"); }
    void OnTwo() { g_trace.push_back("base two"); }
    void OnTimer(UINT_PTR id) { g_trace.push_back("timer " + std::to_string(id)); }
    DECLARE_MESSAGE_MAP()
};

class CDerivedTarget : public CBaseTarget {
    DECLARE_DYNCREATE(CDerivedTarget)
public:
    // Not virtual: it merely hides the base method. Which of the two runs for id 2 is decided by
    // the search order of the maps.
    void OnTwo() { g_trace.push_back("derived two"); }
    void OnUpdateTwo(CCmdUI*) { g_trace.push_back("update two"); }
    void OnLButtonDown(UINT flags, CPoint pt) {
        g_trace.push_back("click " + std::to_string(flags) + " " + std::to_string(pt.x) + "," + std::to_string(pt.y));
    }
    DECLARE_MESSAGE_MAP()
};

}  // namespace

// The base named here becomes the link that IsKindOf and IsDerivedFrom follow, so it must match
// the class's real base.
IMPLEMENT_DYNCREATE(CBaseTarget, CCmdTarget)
IMPLEMENT_DYNCREATE(CDerivedTarget, CBaseTarget)

BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
    ON_COMMAND(1, &CBaseTarget::OnOne)
    ON_COMMAND(2, &CBaseTarget::OnTwo)
    ON_WM_TIMER()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
    ON_COMMAND(2, &CDerivedTarget::OnTwo)
    ON_UPDATE_COMMAND_UI(2, &CDerivedTarget::OnUpdateTwo)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

TEST(RuntimeClassTest, CreatesObjectsAndKnowsTheirBases) {
    const CRuntimeClass* rc = RUNTIME_CLASS(CDerivedTarget);
    EXPECT_STREQ(rc->m_lpszClassName, "CDerivedTarget");
    EXPECT_EQ(rc->m_pBaseClass, RUNTIME_CLASS(CBaseTarget));
    CObject* obj = rc->CreateObject();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetRuntimeClass(), rc);
    EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(RUNTIME_CLASS(CBaseTarget)->IsDerivedFrom(rc));
    // CreateObject allocates a new object, which the caller owns.
    delete obj;
    // CCmdTarget cannot be created dynamically, so the result is null.
    EXPECT_EQ(RUNTIME_CLASS(CCmdTarget)->CreateObject(), nullptr);
}

// The derived map is searched before the base map, and unhandled ids report
// FALSE.
TEST(MessageMapTest, DispatchesThroughTheMapChain) {
    g_trace.clear();
    CDerivedTarget target;
    CCmdUI ui;
    // Only the base map has a command entry for id 1, so this one is found through the link to the
    // base. Id 2 is in both maps, and the derived entry wins.
    EXPECT_TRUE(target.OnCmdMsg(1, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(2, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(2, CN_UPDATE_COMMAND_UI, &ui, nullptr));
    // An entry matches on id and code together: id 1 has a command handler but no update handler.
    EXPECT_FALSE(target.OnCmdMsg(1, CN_UPDATE_COMMAND_UI, &ui, nullptr));
    EXPECT_FALSE(target.OnCmdMsg(3, CN_COMMAND, nullptr, nullptr));

    AFX_MSG timer;
    timer.wParam = 137;
    EXPECT_TRUE(target.DispatchMsg(WM_TIMER, 0, 0, timer));
    AFX_MSG click;
    click.wParam = 1;
    // The coordinates are packed as 16-bit halves, so -5 travels as 0xFFFB and must be
    // sign-extended when unpacked, or the handler would see 65531.
    click.lParam = MAKELPARAM(-5, 300);
    EXPECT_TRUE(target.DispatchMsg(WM_LBUTTONDOWN, 0, 0, click));
    // Five entries for seven calls: the two that returned FALSE ran nothing.
    EXPECT_EQ(g_trace,
              (std::vector<std::string>{"base one", "derived two", "update two", "timer 137", "click 1 -5,300"}));
}

TEST(MessageMapTest, HandlerQueryCallsNothing) {
    g_trace.clear();
    CDerivedTarget target;
    AFX_CMDHANDLERINFO info;
    // A non-null info turns the call into a lookup that reports target and entry without running
    // the handler. The entry comes from the base map, yet the target is the object asked.
    EXPECT_TRUE(target.OnCmdMsg(1, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &target);
    ASSERT_NE(info.pEntry, nullptr);
    EXPECT_EQ(info.pEntry->nID, 1u);
    EXPECT_TRUE(g_trace.empty());
}

}  // namespace
