// Command routing: active view, its document, the frame, the application.
#include <gtest/gtest.h>

#include "tests/platform/ui/FrameworkFixture.h"

namespace {

// One row serves three tests: sending the command, querying for its handler, and updating its
// state. A null handler must be tested before it is made into a string.
struct RouteCase {
    UINT nID;
    const char* handler;  // the one that must handle it; null: nobody
};

const RouteCase kRoutes[] = {
    {kCmdAll, "view"}, {kCmdDocFrameApp, "doc"}, {kCmdFrameApp, "frame"}, {kCmdAppOnly, "app"}, {kCmdNobody, nullptr},
};

TEST_F(FrameworkTest, EachCommandIsHandledOnceByTheFirstTargetAlongTheRoute) {
    ASSERT_TRUE(Start());
    for (const RouteCase& c : kRoutes) {
        // The trace is shared by all targets and keeps growing, so it is cleared for each command.
        // The exact comparison then fails if a second target also runs.
        Trace().clear();
        Frame()->SendMessage(WM_COMMAND, c.nID);
        const std::vector<std::string> expected =
            c.handler != nullptr ? std::vector<std::string>{std::string(c.handler) + " " + std::to_string(c.nID)}
                                 : std::vector<std::string>{};
        EXPECT_EQ(Trace(), expected) << c.nID;
    }
}

TEST_F(FrameworkTest, AHandlerQueryFindsTheFirstTargetWithoutCallingIt) {
    ASSERT_TRUE(Start());
    Trace().clear();
    for (const RouteCase& c : kRoutes) {
        AFX_CMDHANDLERINFO info;
        // With an info structure passed, the call only looks up the handler and reports its
        // target, which is why the trace stays empty to the end.
        const BOOL bFound = Frame()->OnCmdMsg(c.nID, CN_COMMAND, nullptr, &info);
        EXPECT_EQ(bFound != FALSE, c.handler != nullptr) << c.nID;
        // Without a handler there is no target to compare.
        if (c.handler == nullptr) continue;
        const std::string found = info.pTarget == View()                  ? "view"
                                  : info.pTarget == View()->GetDocument() ? "doc"
                                  : info.pTarget == Frame()               ? "frame"
                                  : info.pTarget == m_pApp.get()          ? "app"
                                                                          : "?";
        EXPECT_EQ(found, c.handler) << c.nID;
    }
    EXPECT_TRUE(Trace().empty());
}

TEST_F(FrameworkTest, ACommandThatItsUpdateRuleDisablesDoesNothing) {
    ASSERT_TRUE(Start());
    Trace().clear();
    Frame()->SendMessage(WM_COMMAND, kCmdViewDisabled);
    EXPECT_TRUE(Trace().empty());
}

TEST_F(FrameworkTest, UnhandledCommandsAreDisabledAndHandledOnesEnabled) {
    ASSERT_TRUE(Start());
    for (const RouteCase& c : kRoutes) {
        CCmdUI state;
        state.m_nID = c.nID;
        // TRUE asks for the command to be disabled if it has no handler, so commands without an
        // update rule still get the right state.
        state.DoUpdate(Frame(), TRUE);
        EXPECT_EQ(state.m_bEnabled != FALSE, c.handler != nullptr) << c.nID;
    }
}

TEST_F(FrameworkTest, NewReachesTheApplicationOnlyWhenTheViewDoesNotTakeIt) {
    struct NewCase {
        const CRuntimeClass* pViewClass;
        std::vector<std::string> trace;
    };
    const NewCase cases[] = {
        {RUNTIME_CLASS(CNewTakingView), {"view new"}},
        // The application's New renews the one document in its frame.
        {RUNTIME_CLASS(CTraceView), {"app new", "doc new", "initial update (shown)"}},
    };
    for (const NewCase& c : cases) {
        // The new application is constructed before the assignment destroys the old one. Each case
        // needs its own, as Start is given a different view class.
        m_pApp = std::make_unique<CTraceApp>();
        ASSERT_TRUE(Start(c.pViewClass));
        CFrameWnd* pFrame = Frame();
        CDocument* pDoc = pFrame->GetActiveDocument();
        // Starting the program leaves entries of its own, so the trace is cleared just before New
        // is sent.
        Trace().clear();
        pFrame->SendMessage(WM_COMMAND, ID_FILE_NEW);
        EXPECT_EQ(Trace(), c.trace) << c.pViewClass->m_lpszClassName;
        // Frame and document must be the same objects as before: New renews the contents and does
        // not open a second pair.
        EXPECT_EQ(Frame(), pFrame);
        EXPECT_EQ(pFrame->GetActiveDocument(), pDoc);
        m_pApp->CloseAllDocuments();
    }
}

}  // namespace
