/*
 * Turns a stream of numbers into operations on a view, then checks the view's list, caption and
 * roster against one another. Step draws one number to pick the operation, and the operation draws
 * more for its details, so the order of the draws is part of what a replay depends on. Operations
 * that can add a ball go through MayStartBall. What an operation itself finds wrong waits in
 * m_strFault, which FindFault reports ahead of its own checks and the next Step clears, so a
 * caller has to ask after each step.
 */
#include "stress/FieldDriver.h"

#include <cmath>
#include <cwchar>
#include <thread>
#include <vector>

#include "ball/BallThread.h"
#include "ball/RoundToInt.h"
#include "ball/StopEvent.h"
#include "field/CaromixView.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Document.h"
#include "res/Resource.h"

namespace {

// The pointers are borrowed from the view: a later Delete or Reset may lead to their being freed,
// so take a new list after each operation.
std::vector<CBallThread*> ListedBalls(const CCaromixView& view) {
    std::vector<CBallThread*> balls;
    for (POSITION pos = view.m_BallList.GetHeadPosition(); pos != nullptr;) {
        balls.push_back(static_cast<CBallThread*>(view.m_BallList.GetNext(pos)));
    }
    return balls;
}

bool IsFinite(const BallKinematics& k) {
    return std::isfinite(k.fX) && std::isfinite(k.fY) && std::isfinite(k.fVX) && std::isfinite(k.fVY);
}

}  // namespace

// The view and the document are held by reference and must outlive the driver.
CFieldDriver::CFieldDriver(CCaromixView& view, const CDocument& doc, const Options& options, Choose choose)
    : m_view(view), m_doc(doc), m_options(options), m_choose(std::move(choose)) {}

const char* CFieldDriver::Step() {
    m_strFault.clear();
    // Of the 16 values, 1 and 2 both click a ball and 13 to 15 fall through to the default, so
    // time passes in 3 steps of 16.
    switch (m_choose(16)) {
        case 0: ClickAnywhere(); return "click";
        case 1:
        case 2: ClickABall(); return "click a ball";
        case 3: New(); return "new";
        case 4: Delete(); return "delete";
        case 5: Reset(); return "reset";
        case 6: Command(ID_EDIT_UNSELECTALL); return "unselect all";
        case 7: Command(ID_EDIT_FREE); return "free";
        case 8: Command(ID_EDIT_GLANCING); return "glancing";
        case 9: Command(ID_EDIT_BUMPING); return "bumping";
        case 10: Command(ID_VIEW_XOR); return "xor";
        case 11: Resize(); return "resize";
        case 12: Timer(); return "timer";
        default: TimePasses(); return "time passes";
    }
}

void CFieldDriver::ClickAnywhere() {
    // ClickABall comes back here when the list is empty, so nMaxBalls must be at least 1, or the
    // two would call each other without end.
    if (IsFull()) return ClickABall();
    // x runs from -50 to 849 and y from -50 to 649, so a click can also land outside the client
    // area.
    const int x = m_choose(900) - 50;
    const int y = m_choose(700) - 50;
    MayStartBall([&] { m_view.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(x, y)); });
}

// A click near a ball's centre: most toggle the ball, some miss it. On a
// full field the click is on the centre, so that it starts no ball.
void CFieldDriver::ClickABall() {
    CBallThread* pBall = PickBall();
    if (pBall == nullptr) return ClickAnywhere();
    float fX = 0.0f;
    float fY = 0.0f;
    if (!pBall->GetCentre(fX, fY)) return;
    // A spread of 30 gives offsets from -30 to 30. A spread of 0 still draws twice, from a range
    // of one value, and adds nothing.
    const int nSpread = IsFull() ? 0 : 30;
    const int x = RoundToInt(fX) + m_choose(2 * nSpread + 1) - nSpread;
    const int y = RoundToInt(fY) + m_choose(2 * nSpread + 1) - nSpread;
    MayStartBall([&] { m_view.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(x, y)); });
}

void CFieldDriver::New() {
    if (IsFull()) return;
    MayStartBall([&] { Command(ID_FILE_NEW); });
}

void CFieldDriver::Delete() {
    // Both counts are read before the command, which changes them.
    const INT_PTR nBefore = m_view.m_BallList.GetCount();
    const int nSelected = m_view.GetSelectedCount();
    Command(ID_FILE_DELETE);
    if (m_view.m_BallList.GetCount() != nBefore - nSelected || m_view.GetSelectedCount() != 0) {
        m_strFault = "Delete did not remove exactly the selected balls";
    }
}

void CFieldDriver::Reset() {
    if (m_view.m_BallList.GetCount() > m_options.nMaxResetBalls) return;
    Command(ID_FILE_RESET);
    if (!m_view.m_BallList.IsEmpty()) m_strFault = "Reset left balls on the field";
    // A timeout of 0 only polls: WAIT_TIMEOUT means that the event is not signaled.
    if (WaitForSingleObject(g_evStopBalls, 0) != WAIT_TIMEOUT) m_strFault = "Reset left the stop event signaled";
}

void CFieldDriver::Command(unsigned int nID) {
    if (!m_view.OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr)) m_strFault = "a command found no handler";
}

// Any size, with the sizes around one ball's diameter and zero often.
int CFieldDriver::ChooseSide() {
    const int d = 2 * m_view.m_nRadius;
    const int sides[] = {0, 1, d - 1, d, d + 1};
    // Five values of eight take a size from the table; with a radius of 25 these are 0, 1, 49, 50
    // and 51.
    const int n = m_choose(8);
    return n < 5 ? sides[n] : m_choose(m_options.nMaxSide + 1);
}

void CFieldDriver::Resize() {
    // Two statements fix which draw is the width; as arguments of one call they could be evaluated
    // in either order.
    const int cx = ChooseSide();
    const int cy = ChooseSide();
    m_view.SetClientSize(cx, cy);
}

void CFieldDriver::Timer() { m_view.SendMessage(WM_TIMER, ID_TIMER_DRAW, 0); }

void CFieldDriver::TimePasses() {
    if (!m_options.bFrozen) {
        Sleep(1);
        return;
    }
    CBallThread* pBall = PickBall();
    if (pBall == nullptr) return;
    for (int n = 1 + m_choose(8); n > 0; --n) {
        // Balls are removed only by operations on this same thread, so a ball just picked from the
        // list must still tick.
        if (!pBall->Tick()) m_strFault = "a listed ball's tick found it removed";
    }
}

void CFieldDriver::MayStartBall(const std::function<void()>& operation) {
    // Set anew before each operation, because Reset leaves the event cleared and a ball started
    // then would run on its own thread.
    if (m_options.bFrozen) g_evStopBalls.SetEvent();
    const INT_PTR nBefore = m_view.m_BallList.GetCount();
    operation();
    // An unchanged count means that no ball was started, for instance when the click toggled one.
    if (!m_options.bFrozen || m_view.m_BallList.GetCount() == nBefore) return;
    auto* pBall = static_cast<CBallThread*>(m_view.m_BallList.GetTail());
    // Once its thread has left its loop, only this thread moves the ball.
    while (!pBall->HasLeftLoop()) std::this_thread::yield();
    // Whole velocities from -4 to 4 on each axis; 0 on both leaves the ball standing.
    const float fVX = static_cast<float>(m_choose(9) - 4);
    const float fVY = static_cast<float>(m_choose(9) - 4);
    const auto crFill = static_cast<COLORREF>(m_choose(0x1000000));
    pBall->ApplyStart(pBall->m_nStartX, pBall->m_nStartY, BallStart{fVX, fVY, crFill});
}

bool CFieldDriver::IsFull() const { return m_view.m_BallList.GetCount() >= m_options.nMaxBalls; }

CBallThread* CFieldDriver::PickBall() {
    const std::vector<CBallThread*> balls = ListedBalls(m_view);
    return balls.empty() ? nullptr : balls[std::size_t(m_choose(int(balls.size())))];
}

std::string CFieldDriver::FindFault() const {
    if (!m_strFault.empty()) return m_strFault;
    const std::vector<CBallThread*> balls = ListedBalls(m_view);
    int nSelected = 0;
    for (const CBallThread* pBall : balls) {
        if (pBall->IsRemoved()) return "a removed ball is still listed";
        // A thread handle is signaled once its thread ends, so a timeout here means that it is
        // still running.
        if (WaitForSingleObject(pBall->m_hThread, 0) != WAIT_TIMEOUT) return "a listed ball's thread has ended";
        // A live ball may be listed before its thread has given it start values, so its numbers
        // are checked only once it has started.
        if (pBall->IsStarted() && !IsFinite(pBall->GetKinematics())) return "a listed ball is not finite";
        if (m_options.bFrozen && !pBall->IsStarted()) return "a frozen ball has no start values";
        if (pBall->m_bSelected) ++nSelected;
    }
    int nCaptionBalls = -1;
    int nCaptionSelected = 0;
    // "3 Balls" fills one field and leaves the selected count at 0; "3 Balls; 1 Selected" fills
    // two. A caption ending in "0 Selected" fails below, as the second part may appear only when a
    // ball is selected.
    const int nFields =
        std::swscanf(m_doc.GetTitle().c_str(), L"%d Balls; %d Selected", &nCaptionBalls, &nCaptionSelected);
    if (nFields < 1 || nCaptionBalls != int(balls.size())) return "the caption does not count the list";
    if ((nFields == 2) != (nSelected > 0) || nCaptionSelected != nSelected) {
        return "the caption does not count the selected balls on the field";
    }
    if (m_view.m_Roster.Acquire()->Balls() != balls) return "the roster is not the list in list order";
    return {};
}
