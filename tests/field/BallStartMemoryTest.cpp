// A ball whose start runs out of memory is refused whole. The test's own
// operator new fails the k-th allocation that the test's thread makes in
// StartBall, for k = 0, 1, 2, ... until a start makes fewer than k: each
// time the ball is either listed and published, or nowhere at all, with its
// thread ended. A frame after each start reads the frames' order of the
// balls, which must not hold a freed one (AddressSanitizer sees it). And a
// ball is freed whole while every allocation fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "ball/BallRoster.h"
#include "tests/field/FieldFixture.h"

#if defined(__GNUC__) && !defined(__clang__)
// GCC takes the free in the replaced operator delete for a mismatch with
// the replaced operator new, whose memory comes from malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
// Allocations of this thread that still succeed before one fails; none
// fails while negative.
thread_local long t_nAllocsBeforeFailure = -1;
thread_local bool t_bFailed = false;
// Every allocation of this thread fails while set.
thread_local bool t_bOutOfMemory = false;

void* Allocate(std::size_t nBytes, std::size_t nAlign) {
    if (t_bOutOfMemory) {
        t_bFailed = true;
        return nullptr;
    }
    if (t_nAllocsBeforeFailure == 0) {
        t_nAllocsBeforeFailure = -1;
        t_bFailed = true;
        return nullptr;
    }
    if (t_nAllocsBeforeFailure > 0) --t_nAllocsBeforeFailure;
    nBytes = std::max<std::size_t>(nBytes, 1);
    if (nAlign <= alignof(std::max_align_t)) return std::malloc(nBytes);
    return std::aligned_alloc(nAlign, (nBytes + nAlign - 1) / nAlign * nAlign);
}

void* AllocateOrThrow(std::size_t nBytes, std::size_t nAlign) {
    if (void* p = Allocate(nBytes, nAlign)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return AllocateOrThrow(n, 0); }
void* operator new[](std::size_t n) { return AllocateOrThrow(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) { return AllocateOrThrow(n, std::size_t(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateOrThrow(n, std::size_t(a)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n, 0); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n, 0); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(n, std::size_t(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(n, std::size_t(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

TEST_F(FieldTest, ABallWhoseStartRunsOutOfMemoryIsRefusedWhole) {
    View().SetClientSize(120, 80);
    View().OnInitialUpdate();
    g_evStopBalls.SetEvent();  // the balls stand still
    int nRefused = 0;
    for (long k = 0;; ++k) {
        ASSERT_LT(k, 100000) << "a start that never ends allocating";
        const INT_PTR nBefore = View().m_BallList.GetCount();
        t_bFailed = false;
        t_nAllocsBeforeFailure = k;
        bool bThrew = false;
        try {
            View().StartBall(60, 40);
        } catch (const std::bad_alloc&) {
            bThrew = true;
        }
        t_nAllocsBeforeFailure = -1;
        const INT_PTR nAfter = View().m_BallList.GetCount();
        const std::size_t nPublished = View().m_Roster.Acquire()->Balls().size();
        if (nAfter == nBefore) {
            ++nRefused;
            EXPECT_TRUE(t_bFailed) << k;
            EXPECT_FALSE(bThrew) << "a refused ball's std::bad_alloc escaped, at allocation " << k;
            EXPECT_EQ(AfxGetLiveThreadCount(), m_nLiveBefore + int(nAfter)) << "a refused ball's thread lives on";
        } else {
            // Listed: published too; the caption may still run out after
            // that, and keeps what it said.
            ASSERT_EQ(nAfter, nBefore + 1) << k;
            EXPECT_FALSE(bThrew) << "the caption's std::bad_alloc escaped, at allocation " << k;
            EXPECT_EQ(View().m_Roster.Acquire()->Balls().back(), View().m_BallList.GetTail()) << k;
        }
        EXPECT_EQ(nPublished, std::size_t(nAfter)) << "a half-listed ball, at allocation " << k;
        View().DrawField();
        if (!t_bFailed) break;
    }
    EXPECT_GT(nRefused, 0);
}

// Freeing a ball gives its centre cell back from a destructor, where a
// std::bad_alloc ends the program.
TEST_F(FieldTest, BallsAreFreedWhileEveryAllocationFails) {
    View().OnInitialUpdate();
    for (int i = 0; i < 3; ++i) StartFrozenBall(100 + 50 * i, 200);
    // A roster held from before the reset keeps the balls retired.
    std::shared_ptr<const CBallRoster> held = View().m_Roster.Acquire();
    View().OnFileReset();
    ASSERT_EQ(View().GetRetiredCount(), 3u);
    t_bFailed = false;
    t_bOutOfMemory = true;
    held.reset();
    const bool bFreed = WaitUntilAllRetiredFreed();
    t_bOutOfMemory = false;
    EXPECT_TRUE(bFreed);
    EXPECT_FALSE(t_bFailed) << "freeing the balls allocated";
    // Every cell came back: new balls get cells again.
    for (int i = 0; i < 3; ++i) EXPECT_NE(StartFrozenBall(100 + 50 * i, 200)->GetCentreCell(), nullptr);
}
