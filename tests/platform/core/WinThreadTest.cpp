#include "platform/core/WinThread.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Event.h"

namespace {

// Records the framework's calls; OnIdle blocks on a latch the test controls.
class CProbeThread : public CWinThread {
    DECLARE_DYNCREATE(CProbeThread)
public:
    BOOL InitInstance() override {
        Record("init");
        sched_param param{};
        pthread_getschedparam(pthread_self(), &m_nPolicy, &param);
        return TRUE;
    }
    BOOL OnIdle(LONG lCount) override {
        Record("idle " + std::to_string(lCount));
        m_evIdle.SetEvent();
        return CWinThread::OnIdle(lCount);
    }
    int ExitInstance() override {
        Record("exit");
        return 0;
    }
    void Record(const std::string& s) {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(s);
    }
    std::vector<std::string> Calls() {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    CEvent m_evIdle{FALSE, TRUE};
    int m_nPolicy = -1;  // the thread's scheduling policy, read as it starts

private:
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

IMPLEMENT_DYNCREATE(CProbeThread, CWinThread)

TEST(WinThreadTest, RunsInitThenIdleAndEndsOnQuit) {
    const int liveBefore = AfxGetLiveThreadCount();
    auto* t = static_cast<CProbeThread*>(
        AfxBeginThread(RUNTIME_CLASS(CProbeThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED, nullptr));
    ASSERT_NE(t, nullptr);
    t->m_bAutoDelete = FALSE;
    EXPECT_EQ(WaitForSingleObject(t->m_evIdle, 20), WAIT_TIMEOUT) << "a suspended thread ran";
    EXPECT_TRUE(t->Calls().empty());
    EXPECT_EQ(ResumeThread(t->m_hThread), 1u);
    EXPECT_EQ(WaitForSingleObject(t->m_evIdle, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(t->m_hThread, 0), WAIT_TIMEOUT);
    t->PostThreadMessage(WM_QUIT, 0, 0);
    EXPECT_EQ(WaitForSingleObject(t->m_hThread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(t->Calls(), (std::vector<std::string>{"init", "idle 0", "exit"}));
    delete t;
    EXPECT_EQ(AfxGetLiveThreadCount(), liveBefore);
}

// Each priority's policy holds from the thread's first call on, whatever its
// creator runs under: every row is started from a normal and from a batch
// creator, so that no row passes by inheriting the creator's policy.
TEST(WinThreadTest, PriorityChoosesTheSchedulingPolicy) {
    struct Case {
        int nPriority;
        int nPolicy;
    };
    const Case cases[] = {
        {THREAD_PRIORITY_IDLE, SCHED_IDLE},          {THREAD_PRIORITY_LOWEST, SCHED_BATCH},
        {THREAD_PRIORITY_BELOW_NORMAL, SCHED_BATCH}, {THREAD_PRIORITY_NORMAL, SCHED_OTHER},
        {THREAD_PRIORITY_NORMAL + 1, SCHED_OTHER},  // raised priorities stay normal
    };
    for (const int nCreatorPolicy : {SCHED_OTHER, SCHED_BATCH}) {
        std::thread creator([&] {
            const sched_param param{};
            ASSERT_EQ(pthread_setschedparam(pthread_self(), nCreatorPolicy, &param), 0);
            for (const Case& c : cases) {
                auto* t = static_cast<CProbeThread*>(AfxBeginThread(RUNTIME_CLASS(CProbeThread), c.nPriority));
                ASSERT_NE(t, nullptr);
                t->m_bAutoDelete = FALSE;
                EXPECT_EQ(WaitForSingleObject(t->m_evIdle, INFINITE), WAIT_OBJECT_0);
                EXPECT_EQ(t->m_nPolicy, c.nPolicy)
                    << "priority " << c.nPriority << ", creator policy " << nCreatorPolicy;
                t->PostThreadMessage(WM_QUIT, 0, 0);
                EXPECT_EQ(WaitForSingleObject(t->m_hThread, INFINITE), WAIT_OBJECT_0);
                delete t;
            }
        });
        creator.join();
    }
}

TEST(WinThreadTest, AutoDeleteFreesTheObjectItself) {
    auto* t = static_cast<CProbeThread*>(AfxBeginThread(RUNTIME_CLASS(CProbeThread)));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(WaitForSingleObject(t->m_evIdle, INFINITE), WAIT_OBJECT_0);
    const int live = AfxGetLiveThreadCount();
    t->PostThreadMessage(WM_QUIT, 0, 0);
    // The object and its handle are gone once it ends; wait on the count.
    while (AfxGetLiveThreadCount() >= live) Sleep(1);
}

TEST(WinThreadTest, NeverResumedThreadIsLetGoOnDestruction) {
    const int liveBefore = AfxGetLiveThreadCount();
    auto* t = static_cast<CProbeThread*>(
        AfxBeginThread(RUNTIME_CLASS(CProbeThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED, nullptr));
    ASSERT_NE(t, nullptr);
    delete t;
    EXPECT_EQ(AfxGetLiveThreadCount(), liveBefore);
}

// A thread leaves 64 MiB of address space free beside its stack. In a
// child process that may grow by half of that, creation fails before any
// thread is made (so the sanitizers' run-times, which forbid threads after
// a fork, never see one) and counts none.
TEST(WinThreadTest, CreationFailsWhenTooLittleAddressSpaceWouldRemain) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::ifstream statm("/proc/self/statm");
        unsigned long nPages = 0;
        if (!(statm >> nPages)) _exit(2);
        const rlim_t nLimit = rlim_t(nPages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(32) << 20);
        const rlimit limit{nLimit, nLimit};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
        const int liveBefore = AfxGetLiveThreadCount();
        CWinThread* pThread =
            AfxBeginThread(RUNTIME_CLASS(CProbeThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED, nullptr);
        _exit(pThread == nullptr && AfxGetLiveThreadCount() == liveBefore ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a thread was created or counted; 2: no limit could be set";
}

TEST(WinThreadTest, CreationFailsPastTheLimitAndLeavesNothing) {
    const int liveBefore = AfxGetLiveThreadCount();
    AfxSetThreadLimit(liveBefore);
    EXPECT_EQ(AfxBeginThread(RUNTIME_CLASS(CProbeThread)), nullptr);
    AfxSetThreadLimit(-1);
    EXPECT_EQ(AfxGetLiveThreadCount(), liveBefore);
    EXPECT_EQ(AfxBeginThread(RUNTIME_CLASS(CObject)), nullptr);
    EXPECT_EQ(ResumeThread(nullptr), 0xFFFFFFFFu);
}

}  // namespace
