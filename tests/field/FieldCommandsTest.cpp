/*
 * Drives a view that has no window with the commands, update queries and clicks a user would
 * cause, then checks the ball list, the view's switches and the document's title. Command and
 * Update go through OnCmdMsg and DoUpdate, so the routing from an id to its handler is tested
 * along with the handler. Most tests hold the balls still by leaving g_evStopBalls signaled, which
 * makes positions and hit tests exact; the fixture resets the event when a test ends. The last
 * test needs no view and checks the text formatting alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <thread>

#include "field/FieldFixture.h"
#include "field/FormatText.h"
#include "platform/core/Runtime.h"
#include "platform/ui/CmdUI.h"
#include "res/Resource.h"

namespace {

// The null handler info makes OnCmdMsg run the handler instead of just looking it up. The
// expectation fails when nothing on the command's route answers nID.
void Command(CCaromixView& view, UINT nID) { EXPECT_TRUE(view.OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr)); }

void Click(CCaromixView& view, int x, int y) { view.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(x, y)); }

struct UpdateState {
    BOOL bEnabled;
    int nCheck;
};

// Each call uses a fresh CCmdUI, so whatever a handler leaves untouched comes back at its initial
// value and nothing carries over from an earlier query. The TRUE asks DoUpdate to disable an item
// for which no command handler exists.
UpdateState Update(CCaromixView& view, UINT nID) {
    CCmdUI ui;
    ui.m_nID = nID;
    ui.DoUpdate(&view, TRUE);
    return {ui.m_bEnabled, ui.m_nCheck};
}

TEST_F(FieldTest, NewViewHasTheDefaults) {
    EXPECT_TRUE(View().m_BallList.IsEmpty());
    EXPECT_EQ(View().m_nPeriod, 25);
    EXPECT_EQ(View().m_nRadius, 25);
    EXPECT_EQ(View().m_bGlancing, TRUE);
    EXPECT_EQ(View().m_bBumping, TRUE);
    EXPECT_EQ(View().m_bXor, TRUE);
    EXPECT_EQ(View().m_rcClient, RECT{});
    EXPECT_EQ(View().m_pDlgHelp, nullptr);
    // A timeout of 0 only polls: WAIT_TIMEOUT means that the event is not signaled.
    EXPECT_EQ(WaitForSingleObject(g_evStopBalls, 0), WAIT_TIMEOUT);
}

TEST_F(FieldTest, ClickOnTheRimTogglesAndFartherStartsABall) {
    CBallThread* pBall = StartFrozenBall(100, 100);
    Click(View(), 125, 100);  // exactly the radius away
    EXPECT_EQ(pBall->m_bSelected, TRUE);
    EXPECT_EQ(Caption(), L"1 Balls; 1 Selected");
    Click(View(), 100, 125);
    EXPECT_EQ(pBall->m_bSelected, FALSE) << "a click on a selected ball unselects it";
    EXPECT_EQ(View().m_BallList.GetCount(), 1);

    Click(View(), 126, 100);  // just beyond the rim
    ASSERT_EQ(View().m_BallList.GetCount(), 2);
    // A new ball joins at the tail, so index 1 is the one this click made. The event is still
    // signaled from StartFrozenBall, so this ball stands still too.
    CBallThread* pNew = Balls()[1];
    EXPECT_EQ(pNew->m_nStartX, 126);
    EXPECT_EQ(pNew->m_nStartY, 100);
    EXPECT_EQ(pNew->m_bSelected, FALSE);
}

TEST_F(FieldTest, ClickOnOverlapTogglesOnlyTheBallNearestTheHead) {
    CBallThread* pFirst = StartFrozenBall(100, 100);
    CBallThread* pSecond = StartFrozenBall(120, 100);
    // Both centres are 10 away, well within the radius of 25, so distance cannot decide; the ball
    // nearer the head of the list takes the click.
    Click(View(), 110, 100);
    EXPECT_EQ(pFirst->m_bSelected, TRUE);
    EXPECT_EQ(pSecond->m_bSelected, FALSE);
}

TEST_F(FieldTest, ClickNearAnEdgeStartsABallReachingBeyondIt) {
    // With a radius of 25 in a 400 x 400 client area, the disc spans x from -22 to 28 and y from
    // 372 to 422. The centre must stay where it was asked for, not be pushed inside.
    StartFrozenBall(3, 397);
    const BallKinematics k = Balls()[0]->GetKinematics();
    EXPECT_EQ(k.fX, 3.0f);
    EXPECT_EQ(k.fY, 397.0f);
}

TEST_F(FieldTest, CaptionCountsBallsAndSelection) {
    View().UpdateCaption();
    EXPECT_EQ(Caption(), L"0 Balls");
    CBallThread* pA = StartFrozenBall(100, 100);
    EXPECT_EQ(Caption(), L"1 Balls");
    StartFrozenBall(300, 300);
    EXPECT_EQ(Caption(), L"2 Balls");
    // Writing the flag directly does not touch the title, hence the explicit UpdateCaption; the
    // command further down refreshes the title itself.
    pA->m_bSelected = TRUE;
    View().UpdateCaption();
    EXPECT_EQ(Caption(), L"2 Balls; 1 Selected");
    Command(View(), ID_EDIT_UNSELECTALL);
    EXPECT_EQ(Caption(), L"2 Balls");
    EXPECT_EQ(pA->m_bSelected, FALSE);
}

TEST_F(FieldTest, DeleteRemovesAdjacentSelectedBallsAndKeepsTheOrder) {
    std::vector<CBallThread*> balls;
    // The centres are 70 apart, more than a diameter of 50, so no two balls overlap.
    for (int i = 0; i < 5; ++i) balls.push_back(StartFrozenBall(40 + 70 * i, 200));
    // Balls 1 and 2 are neighbours, which catches a loop that skips the next ball after removing
    // one; ball 4 covers removal at the tail.
    balls[1]->m_bSelected = TRUE;
    balls[2]->m_bSelected = TRUE;
    balls[4]->m_bSelected = TRUE;
    Command(View(), ID_FILE_DELETE);
    // This compares pointers only. The removed balls may already be freed, so they must not be
    // dereferenced here.
    EXPECT_EQ(Balls(), (std::vector<CBallThread*>{balls[0], balls[3]}));
    EXPECT_EQ(Caption(), L"2 Balls");
    EXPECT_TRUE(WaitUntilAllRetiredFreed());
}

TEST_F(FieldTest, ResetRemovesEveryBallWithAPauseEach) {
    for (int i = 0; i < 4; ++i) StartFrozenBall(50 + 80 * i, 100);
    const auto start = std::chrono::steady_clock::now();
    Command(View(), ID_FILE_RESET);
    // Four balls at 25 ms each give a lower bound of 100 ms. There is no upper bound, since a
    // loaded machine may take longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(4 * 25));
    EXPECT_TRUE(View().m_BallList.IsEmpty());
    // StartFrozenBall left the event signaled, so this shows that Reset leaves it unsignaled, and
    // balls started afterwards can move.
    EXPECT_EQ(WaitForSingleObject(g_evStopBalls, 0), WAIT_TIMEOUT);
    EXPECT_EQ(Caption(), L"0 Balls");
    EXPECT_TRUE(WaitUntilAllRetiredFreed());
    EXPECT_EQ(AfxGetLiveThreadCount(), m_nLiveBefore);
}

TEST_F(FieldTest, ResetOnAnEmptyFieldMakesNoPause) {
    const auto start = std::chrono::steady_clock::now();
    Command(View(), ID_FILE_RESET);
    // Even a single 25 ms pause would break this bound.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(25));
    EXPECT_EQ(WaitForSingleObject(g_evStopBalls, 0), WAIT_TIMEOUT);
    EXPECT_EQ(Caption(), L"0 Balls");
}

TEST_F(FieldTest, CommandsWithNothingToDoStillSetTheCaption) {
    for (UINT nID : {ID_FILE_DELETE, ID_EDIT_UNSELECTALL, ID_FILE_RESET}) {
        // The wrong title is planted before each command, so the right caption can only come from
        // that command and not from an earlier one.
        m_doc.SetTitle(L"stale");
        Command(View(), nID);
        EXPECT_EQ(Caption(), L"0 Balls") << nID;
    }
}

TEST_F(FieldTest, ModeCommandsToggleAndFreeClearsBoth) {
    Command(View(), ID_EDIT_GLANCING);
    EXPECT_EQ(View().m_bGlancing, FALSE);
    // Free has no switch of its own here: it shows as checked only while glancing and bumping are
    // both off, so one of them being on is enough to clear it.
    EXPECT_EQ(Update(View(), ID_EDIT_FREE).nCheck, 0);
    Command(View(), ID_EDIT_BUMPING);
    EXPECT_EQ(View().m_bBumping, FALSE);
    EXPECT_EQ(Update(View(), ID_EDIT_FREE).nCheck, 1) << "modes switched off one by one";
    Command(View(), ID_EDIT_BUMPING);
    EXPECT_EQ(Update(View(), ID_EDIT_FREE).nCheck, 0);
    Command(View(), ID_EDIT_FREE);
    EXPECT_EQ(View().m_bGlancing, FALSE);
    EXPECT_EQ(View().m_bBumping, FALSE);
    Command(View(), ID_EDIT_FREE);  // not a toggle
    EXPECT_EQ(View().m_bBumping, FALSE);
    View().m_bXor = 7;  // any non-zero value toggles to 0
    Command(View(), ID_VIEW_XOR);
    EXPECT_EQ(View().m_bXor, FALSE);
    Command(View(), ID_VIEW_XOR);
    EXPECT_EQ(View().m_bXor, TRUE);
}

TEST_F(FieldTest, UpdateRulesFollowCountsAndSwitches) {
    struct Expect {
        UINT nID;
        BOOL bEnabled;
        int nCheck;
    };
    // Runs one query per row. The label and id in the message tell which table and row failed, as
    // all rows share these two expectations.
    auto check = [&](const std::vector<Expect>& table, const char* when) {
        for (const Expect& e : table) {
            const UpdateState s = Update(View(), e.nID);
            EXPECT_EQ(s.bEnabled, e.bEnabled) << when << " id " << e.nID;
            EXPECT_EQ(s.nCheck, e.nCheck) << when << " id " << e.nID;
        }
    };
    // The expected rules, several a row.
    // clang-format off
    check({{ID_FILE_NEW, TRUE, 0}, {ID_FILE_RESET, FALSE, 0}, {ID_FILE_DELETE, FALSE, 0},
           {ID_EDIT_UNSELECTALL, FALSE, 0}, {ID_EDIT_FREE, TRUE, 0}, {ID_EDIT_GLANCING, TRUE, 1},
           {ID_EDIT_BUMPING, TRUE, 1}, {ID_VIEW_XOR, TRUE, 1}, {ID_EDIT_CUT, FALSE, 0}},
          "empty field");
    // One unselected ball enables Reset alone; Delete and Unselect All depend on the selection,
    // not on the number of balls.
    CBallThread* pBall = StartFrozenBall(100, 100);
    check({{ID_FILE_RESET, TRUE, 0}, {ID_FILE_DELETE, FALSE, 0}, {ID_EDIT_UNSELECTALL, FALSE, 0}}, "one ball");
    pBall->m_bSelected = TRUE;
    Command(View(), ID_EDIT_FREE);
    Command(View(), ID_VIEW_XOR);
    check({{ID_FILE_DELETE, TRUE, 0}, {ID_EDIT_UNSELECTALL, TRUE, 0}, {ID_EDIT_FREE, TRUE, 1},
           {ID_EDIT_GLANCING, TRUE, 0}, {ID_EDIT_BUMPING, TRUE, 0}, {ID_VIEW_XOR, TRUE, 0}},
          "selected, free, no XOR");
    // clang-format on
}

// The placement of New over many draws: the whole disc inside a normal
// client area, the range r .. r + 2r - W - 1 when narrower than a ball, and
// exactly r when the side is one diameter (where the range would be empty).
TEST_F(FieldTest, NewPlacesBallsWithinTheRangeOfEachClientSize) {
    // A client size with the inclusive bounds for a ball's centre. For a width of 400 they are 25
    // and 400 - 25 - 1 = 374; for a width of 40 the upper one is 25 + 50 - 40 - 1 = 34, and for a
    // height of 30 it is 44.
    struct SizeCase {
        int w, h;
        int xMin, xMax, yMin, yMax;
    };
    // Signaled before the first New, so that none of the several hundred balls ticks.
    g_evStopBalls.SetEvent();
    for (const SizeCase& c :
         {SizeCase{400, 300, 25, 374, 25, 274}, SizeCase{40, 30, 25, 34, 25, 44}, SizeCase{50, 50, 25, 25, 25, 25}}) {
        View().SetClientSize(c.w, c.h);
        int xLo = INT_MAX, xHi = INT_MIN, yLo = INT_MAX, yHi = INT_MIN;
        for (int i = 0; i < 300; ++i) {
            Command(View(), ID_FILE_NEW);
            const CBallThread* pBall = static_cast<CBallThread*>(View().m_BallList.GetTail());
            xLo = std::min(xLo, pBall->m_nStartX);
            xHi = std::max(xHi, pBall->m_nStartX);
            yLo = std::min(yLo, pBall->m_nStartY);
            yHi = std::max(yHi, pBall->m_nStartY);
        }
        EXPECT_EQ(View().m_rcClient, (RECT{0, 0, c.w, c.h}));
        EXPECT_GE(xLo, c.xMin) << c.w;
        EXPECT_LE(xHi, c.xMax) << c.w;
        EXPECT_GE(yLo, c.yMin) << c.h;
        EXPECT_LE(yHi, c.yMax) << c.h;
        // Only a narrow range is sure enough to have both ends drawn. With the 10 values of width
        // 40, the chance of missing a given end in 300 draws is 0.9 to the power 300, practically
        // zero; the 350 values of width 400 give no such certainty.
        if (c.xMax - c.xMin < 20) {
            EXPECT_EQ(xLo, c.xMin);
            EXPECT_EQ(xHi, c.xMax);
        }
        // Delete takes selected balls only, so all are selected first; the next size then starts
        // from an empty field.
        for (CBallThread* pBall : Balls()) pBall->m_bSelected = TRUE;
        View().OnFileDelete();  // Reset would pause 25 ms per ball
    }
}

// The GUI thread's generator is never seeded, so the first New of a run on a
// given client size lands on the same point every time: y takes the first
// value (41), x the second (18467).
TEST_F(FieldTest, FirstNewOfARunAlwaysLandsOnTheSamePoint) {
    g_evStopBalls.SetEvent();
    View().SetClientSize(400, 300);
    auto firstNew = [this] {
        // Written by the thread and read after join, which orders the two accesses, so no lock is
        // needed.
        POINT pt{};
        std::thread gui([&] {  // a fresh thread: a fresh, unseeded generator
            Command(View(), ID_FILE_NEW);
            const auto* pBall = static_cast<CBallThread*>(View().m_BallList.GetTail());
            pt = POINT{pBall->m_nStartX, pBall->m_nStartY};
        });
        gui.join();
        return pt;
    };
    // The moduli are the client sides less one diameter: 400 - 50 and 300 - 50. 18467 % 350 is 267
    // and 41 % 250 is 41, which gives (292, 66), the point written out in the next expectation.
    EXPECT_EQ(firstNew(), (POINT{25 + 18467 % 350, 25 + 41 % 250}));
    EXPECT_EQ(firstNew(), (POINT{292, 66}));
}

TEST_F(FieldTest, NoBallIsAppendedWhenItsThreadCannotBeCreated) {
    // With the limit at the number of threads already alive, the next creation must fail. The
    // limit is process-wide, so it is lifted right after the call, before other tests need
    // threads.
    AfxSetThreadLimit(AfxGetLiveThreadCount());
    View().StartBall(100, 100);
    AfxSetThreadLimit(-1);
    EXPECT_TRUE(View().m_BallList.IsEmpty());
}

// The length of the argument and the length expected after formatting.
struct FormatCase {
    std::size_t nLength;
    std::size_t nExpected;
};

TEST(FormatTextTest, FormatsAndCutsTo255Characters) {
    EXPECT_EQ(FormatText(L"%d Balls", 3), L"3 Balls");
    EXPECT_EQ(FormatText(L"; %d Selected", 12), L"; 12 Selected");
    EXPECT_EQ(FormatText(L""), L"*** Error Format ***");
    // The lengths sit on both sides of the limit: 255 passes whole and 256 loses one character.
    // Comparing with a prefix of the argument also shows that the cut is at the end.
    for (const FormatCase c :
         {FormatCase{254, 254}, FormatCase{255, 255}, FormatCase{256, 255}, FormatCase{1000, 255}}) {
        const std::wstring arg(c.nLength, L'x');
        const std::wstring out = FormatText(L"%ls", arg.c_str());
        EXPECT_EQ(out, arg.substr(0, c.nExpected)) << c.nLength;
    }
}

}  // namespace
