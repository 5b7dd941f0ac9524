// A view without a window, attached to a plain document so that the caption
// can be read, with helpers to place balls that stand still.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "ball/BallThread.h"
#include "ball/StopEvent.h"
#include "field/CaromixView.h"
#include "platform/core/WinThread.h"
#include "platform/ui/Document.h"

class FieldTest : public ::testing::Test {
protected:
    FieldTest() : m_nLiveBefore(AfxGetLiveThreadCount()) {
        m_view = std::make_unique<CCaromixView>();
        m_doc.AddView(m_view.get());
        m_view->SetClientSize(400, 400);
    }
    ~FieldTest() override {
        g_evStopBalls.ResetEvent();
        m_view.reset();
        EXPECT_EQ(AfxGetLiveThreadCount(), m_nLiveBefore) << "ball threads outlived the view";
    }

    CCaromixView& View() { return *m_view; }
    const std::wstring& Caption() const { return m_doc.GetTitle(); }

    // A ball started while the stop event is signaled sets its start values
    // and then makes no tick: it stands at its start point. Returned once its
    // thread has seen the signal and left its loop, so that the test may
    // reset the event and tick the ball itself.
    CBallThread* StartFrozenBall(int x, int y) {
        g_evStopBalls.SetEvent();
        const INT_PTR before = View().m_BallList.GetCount();
        View().StartBall(x, y);
        EXPECT_EQ(View().m_BallList.GetCount(), before + 1);
        auto* pBall = static_cast<CBallThread*>(View().m_BallList.GetTail());
        EXPECT_TRUE(WaitUntil([pBall] { return pBall->HasLeftLoop() != FALSE; })) << "the ball never left its loop";
        return pBall;
    }

    // Polls until done() holds; false if it did not within a minute, which
    // only a fault explains, however loaded the machine.
    template <class Done>
    static bool WaitUntil(Done done) {
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1); !done();) {
            if (std::chrono::steady_clock::now() > end) return false;
            Sleep(1);
        }
        return true;
    }

    // Waits until every listed ball has made a tick of its own.
    bool WaitUntilEveryBallTicked() {
        return WaitUntil([this] {
            for (CBallThread* pBall : Balls()) {
                if (pBall->GetTicksMade() == 0) return false;
            }
            return true;
        });
    }

    std::vector<CBallThread*> Balls() {
        std::vector<CBallThread*> balls;
        for (POSITION pos = View().m_BallList.GetHeadPosition(); pos != nullptr;) {
            balls.push_back(static_cast<CBallThread*>(View().m_BallList.GetNext(pos)));
        }
        return balls;
    }

    // Frees retired balls until all are gone; false if that took too long.
    bool WaitUntilAllRetiredFreed() {
        return WaitUntil([this] {
            View().FreeRetiredBalls();
            return View().GetRetiredCount() == 0;
        });
    }

    const int m_nLiveBefore;
    CDocument m_doc;
    std::unique_ptr<CCaromixView> m_view;
};
