// Balls created and taken off the field over and over, on live threads:
// after every cycle the thread count is back where it started, and after a
// warm-up the memory stays put.
//
// Reset pauses 25 ms for every ball by design (0.8 s for 32), so most
// cycles remove the balls with Delete after selecting them all, which frees
// them the same way; a few cycles use Reset itself.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "field/FieldFixture.h"
#include "res/Resource.h"

namespace {

constexpr int kBalls = 32;
constexpr int kWarmUpCycles = 50;
constexpr int kDeleteCycles = 500;
constexpr int kResetCycles = 5;
constexpr long long kMaxGrowth = 2 << 20;  // bytes

long long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long nPages = 0;
    long long nResident = 0;
    statm >> nPages >> nResident;
    return nResident * sysconf(_SC_PAGESIZE);
}

long long HeapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

class BallCycleTest : public FieldTest {
protected:
    void StartBalls() {
        for (int i = 0; i < kBalls; ++i) View().StartBall(30 + (i % 8) * 45, 30 + (i / 8) * 90);
        ASSERT_EQ(View().m_BallList.GetCount(), kBalls);
    }
    void RemoveBalls(UINT nCommand) {
        if (nCommand == ID_FILE_DELETE) {
            for (CBallThread* pBall : Balls()) pBall->m_bSelected = TRUE;
        }
        ASSERT_TRUE(View().OnCmdMsg(nCommand, CN_COMMAND, nullptr, nullptr));
        ASSERT_TRUE(View().m_BallList.IsEmpty());
        ASSERT_TRUE(WaitUntilAllRetiredFreed());
        ASSERT_EQ(AfxGetLiveThreadCount(), m_nLiveBefore);
    }
    void Cycle(int nCycle, UINT nCommand) {
        SCOPED_TRACE(::testing::Message() << "cycle " << nCycle << (nCommand == ID_FILE_RESET ? " (Reset)" : ""));
        StartBalls();
        RemoveBalls(nCommand);
    }
};

TEST_F(BallCycleTest, ThreadsAndMemoryComeBackAfterEveryCycle) {
    int nCycle = 0;
    for (; nCycle < kWarmUpCycles; ++nCycle) ASSERT_NO_FATAL_FAILURE(Cycle(nCycle, ID_FILE_DELETE));
    const long long nResident = ResidentBytes();
    const long long nHeap = HeapBytesInUse();
    for (; nCycle < kDeleteCycles; ++nCycle) ASSERT_NO_FATAL_FAILURE(Cycle(nCycle, ID_FILE_DELETE));
    for (int i = 0; i < kResetCycles; ++i, ++nCycle) ASSERT_NO_FATAL_FAILURE(Cycle(nCycle, ID_FILE_RESET));
    const long long nResidentGrowth = ResidentBytes() - nResident;
    const long long nHeapGrowth = HeapBytesInUse() - nHeap;
    std::printf("after warm-up: resident %+lld bytes, heap in use %+lld bytes\n", nResidentGrowth, nHeapGrowth);
    EXPECT_LT(nResidentGrowth, kMaxGrowth) << "resident memory grew";
    EXPECT_LT(nHeapGrowth, kMaxGrowth) << "heap in use grew";
}

}  // namespace
