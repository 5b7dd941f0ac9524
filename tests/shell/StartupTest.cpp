// The program as it starts: theApp's start-up, the caption, and the keys
// of the command table in the active main window.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/CmdUI.h"
#include "platform/ui/Document.h"
#include "platform/ui/SingleDocTemplate.h"
#include "res/Resource.h"
#include "tests/shell/ShellFixture.h"

namespace {

// Sends real key events to the main window and reads the outcome back from the view, the caption
// and the document pointer. The tests share one running program, and each begins with the field
// that the fixture's TearDown leaves: no balls and the three switches on. Commands expected to be
// disabled are put to the frame through a CCmdUI, and a press of their key must then leave the
// field as it was.
TEST_F(ShellTest, StartsWithOneDocumentInAMaximisedFrameShowingTheBallCount) {
    ASSERT_TRUE(View()->IsKindOf(RUNTIME_CLASS(CCaromixView)));
    CDocument* pDoc = View()->GetDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->GetDocTemplate()->GetOnlyDocument(), pDoc);
    EXPECT_EQ(pDoc->GetViews().size(), 1u);
    EXPECT_EQ(Frame()->GetWindowText(), L"Caromix - 0 Balls");
    EXPECT_TRUE(Widget()->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(Frame()->IsWindowVisible());
}

TEST_F(ShellTest, CtrlSTogglesGlancingJustAsCtrlG) {
    for (Qt::Key key : {Qt::Key_S, Qt::Key_G}) {
        // The first press turns the switch off and the second turns it on again, so the next key
        // also starts from on.
        for (int i = 0; i < 2; ++i) {
            const BOOL bBefore = View()->m_bGlancing;
            QTest::keyClick(Widget(), key, Qt::ControlModifier);
            EXPECT_EQ(View()->m_bGlancing, bBefore ? FALSE : TRUE) << char(key);
        }
    }
}

TEST_F(ShellTest, CtrlXTogglesXorDrawing) {
    QTest::keyClick(Widget(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(View()->m_bXor, FALSE);
    QTest::keyClick(Widget(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(View()->m_bXor, TRUE);
}

TEST_F(ShellTest, NewAddsABallAndKeepsTheDocument) {
    const CDocument* pDoc = View()->GetDocument();
    // Here Ctrl+N adds a ball to the open document; the pointer compared below would differ if a
    // new document had taken its place.
    QTest::keyClick(Widget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Frame()->GetWindowText(), L"Caromix - 1 Balls");
    EXPECT_EQ(View()->GetDocument(), pDoc);
    QTest::keyClick(Widget(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Frame()->GetWindowText(), L"Caromix - 0 Balls");
}

struct DeadKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    UINT nID;
};

TEST_F(ShellTest, TheKeysOfCommandsThatNothingHandlesAreDisabledAndDoNothing) {
    const DeadKey keys[] = {
        {Qt::Key_C, Qt::ControlModifier, ID_EDIT_COPY},     {Qt::Key_Insert, Qt::ControlModifier, ID_EDIT_COPY},
        {Qt::Key_V, Qt::ControlModifier, ID_EDIT_PASTE},    {Qt::Key_Insert, Qt::ShiftModifier, ID_EDIT_PASTE},
        {Qt::Key_Delete, Qt::ShiftModifier, ID_EDIT_CUT},   {Qt::Key_Z, Qt::ControlModifier, ID_EDIT_UNDO},
        {Qt::Key_Backspace, Qt::AltModifier, ID_EDIT_UNDO}, {Qt::Key_F6, Qt::NoModifier, ID_NEXT_PANE},
        {Qt::Key_F6, Qt::ShiftModifier, ID_PREV_PANE},
    };
    QTest::keyClick(Widget(), Qt::Key_N, Qt::ControlModifier);  // something that a stray command could change
    for (const DeadKey& k : keys) {
        CCmdUI state;
        state.m_nID = k.nID;
        // TRUE asks for the item to be disabled when the frame's command routing finds no handler.
        state.DoUpdate(Frame(), TRUE);
        EXPECT_FALSE(state.m_bEnabled) << k.nID;
        // Taken anew before each key, so that a change is reported against the key that made it.
        const FieldState before = State();
        QTest::keyClick(Widget(), k.key, k.modifiers);
        EXPECT_TRUE(State() == before) << k.nID;
    }
}

TEST_F(ShellTest, DeleteAndUnselectAllAreDisabledWithoutASelection) {
    QTest::keyClick(Widget(), Qt::Key_N, Qt::ControlModifier);
    for (UINT nID : {ID_FILE_DELETE, ID_EDIT_UNSELECTALL}) {
        CCmdUI state;
        state.m_nID = nID;
        state.DoUpdate(Frame(), TRUE);
        EXPECT_FALSE(state.m_bEnabled) << nID;
    }
    // With nothing selected the key must leave the ball added above: the count stays 1.
    QTest::keyClick(Widget(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(View()->m_BallList.GetCount(), 1);
}

}  // namespace
