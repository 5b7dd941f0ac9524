#include "platform/core/WinThread.h"

#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>

#include <limits.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>

#include "platform/Mutex.h"

namespace {
std::atomic<int> g_nLiveThreads{0};
std::atomic<int> g_nThreadLimit{-1};

#if defined(CAROMIX_SANITIZER_RUNTIME)
// The sanitizers' run-time needs more of each thread's stack.
constexpr UINT kStackScale = 4;
#else
constexpr UINT kStackScale = 1;
#endif

// Counts a thread that is about to be created, unless the limit is reached.
bool ReserveThread() {
    int live = g_nLiveThreads.load();
    for (;;) {
        const int limit = g_nThreadLimit.load();
        if (limit >= 0 && live >= limit) return false;
        if (g_nLiveThreads.compare_exchange_weak(live, live + 1)) return true;
    }
}

// Address space that a new thread leaves free beside its stack, for the rest
// of the process: the window's next frames (Qt's backing store, and its clip
// spans, whose allocation Qt does not check), dialogs, the profile. Short of
// it a thread is refused as the system would refuse it, so that threads
// started one after another end in a refusal rather than in a failed
// allocation somewhere else.
constexpr size_t kHeadroom = size_t(64) << 20;

bool RoomBeside(size_t nStack) {
    const size_t nBytes = nStack + kHeadroom;
    void* p = mmap(nullptr, nBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return false;
    munmap(p, nBytes);
    return true;
}
}  // namespace

// Everything the creator and the thread share: the start latch, the message
// queue and the end signal. Owned jointly by the thread object and the
// running thread, so that either may go first.
class CThreadState : public CKernelObject {
public:
    DWORD Wait(DWORD dwMilliseconds) override EXCLUDES(m_mutex) {
        CMutexLock lock(m_mutex);
        if (dwMilliseconds == INFINITE) {
            while (!m_bFinished) m_cv.wait(m_mutex);
            return WAIT_OBJECT_0;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(dwMilliseconds);
        while (!m_bFinished) {
            if (m_cv.wait_until(m_mutex, deadline) == std::cv_status::timeout) break;
        }
        return m_bFinished ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
    }

    // Returns the previous suspend count.
    DWORD Resume(bool bCancel) EXCLUDES(m_mutex) {
        CMutexLock lock(m_mutex);
        const DWORD previous = m_bResumed ? 0 : 1;
        m_bResumed = true;
        m_bCancelled = m_bCancelled || bCancel;
        m_cv.notify_all();
        return previous;
    }
    // Blocks until resumed; false when the object was destroyed first.
    bool WaitResumed() EXCLUDES(m_mutex) {
        CMutexLock lock(m_mutex);
        while (!m_bResumed) m_cv.wait(m_mutex);
        return !m_bCancelled;
    }

    void Post(const MSG& msg) EXCLUDES(m_mutex) {
        CMutexLock lock(m_mutex);
        m_queue.push_back(msg);
        m_cv.notify_all();
    }
    bool HasMessage() EXCLUDES(m_mutex) {
        CMutexLock lock(m_mutex);
        return !m_queue.empty();
    }
    MSG GetMessage() EXCLUDES(m_mutex) {
        CMutexLock lock(m_mutex);
        while (m_queue.empty()) m_cv.wait(m_mutex);
        MSG msg = m_queue.front();
        m_queue.pop_front();
        return msg;
    }

    void MarkFinished() EXCLUDES(m_mutex) {
        CMutexLock lock(m_mutex);
        m_bFinished = true;
        m_cv.notify_all();
    }

    pthread_t m_tid{};
    bool m_bCreated = false;  // creator's thread only

private:
    CMutex m_mutex;
    std::condition_variable_any m_cv;
    bool m_bResumed GUARDED_BY(m_mutex) = false;
    bool m_bCancelled GUARDED_BY(m_mutex) = false;
    bool m_bFinished GUARDED_BY(m_mutex) = false;
    std::deque<MSG> m_queue GUARDED_BY(m_mutex);
};

namespace {
struct ThreadStart {
    CWinThread* pThread;
    std::shared_ptr<CThreadState> pState;
};
}  // namespace

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread() = default;

CWinThread::~CWinThread() {
    if (m_pState == nullptr || !m_pState->m_bCreated) return;
    if (pthread_equal(m_pState->m_tid, pthread_self())) {
        pthread_detach(m_pState->m_tid);
        return;
    }
    // A thread that never ran is let go without running anything.
    m_pState->Resume(/*bCancel=*/true);
    pthread_join(m_pState->m_tid, nullptr);
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize) {
    if (m_pState != nullptr) return FALSE;
    const size_t stack = std::max<size_t>(size_t(nStackSize != 0 ? nStackSize : AFX_DEFAULT_STACK_SIZE) * kStackScale,
                                          PTHREAD_STACK_MIN);
    if (!RoomBeside(stack)) return FALSE;
    std::shared_ptr<CThreadState> state;
    ThreadStart* start = nullptr;
    try {
        state = std::make_shared<CThreadState>();
        start = new ThreadStart{this, state};
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    if (!ReserveThread()) {
        delete start;
        return FALSE;
    }

    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, stack);
    const int rc = pthread_create(&state->m_tid, &attr, &CWinThread::ThreadMain, start);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        delete start;
        --g_nLiveThreads;
        return FALSE;
    }
    state->m_bCreated = true;
    m_pState = state;
    m_hThread = state.get();
    if ((dwCreateFlags & CREATE_SUSPENDED) == 0) ResumeThread(m_hThread);
    return TRUE;
}

void* CWinThread::ThreadMain(void* pParam) {
    const ThreadStart start = *static_cast<ThreadStart*>(pParam);
    delete static_cast<ThreadStart*>(pParam);
    if (start.pState->WaitResumed()) {
        CWinThread* pThread = start.pThread;
        if (pThread->InitInstance()) {
            pThread->Run();
        } else {
            pThread->ExitInstance();
        }
        pThread->Delete();  // may free *pThread; the state lives on in start
    }
    --g_nLiveThreads;
    start.pState->MarkFinished();
    return nullptr;
}

BOOL CWinThread::InitInstance() { return FALSE; }

int CWinThread::Run() {
    LONG lIdleCount = 0;
    for (;;) {
        while (!m_pState->HasMessage() && OnIdle(lIdleCount++)) {
        }
        const MSG msg = m_pState->GetMessage();
        if (msg.message == WM_QUIT) return ExitInstance();
        AFX_MSG m;
        m.message = msg.message;
        m.wParam = msg.wParam;
        m.lParam = msg.lParam;
        DispatchMsg(msg.message, 0, 0, m);
        lIdleCount = 0;
    }
}

BOOL CWinThread::OnIdle(LONG lCount) { return lCount < 0; }

int CWinThread::ExitInstance() { return 0; }

void CWinThread::Delete() {
    if (m_bAutoDelete) delete this;
}

BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pState == nullptr) return FALSE;
    MSG msg;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    m_pState->Post(msg);
    return TRUE;
}

namespace {
// The scheduling policy that stands for a thread priority; the header tells
// why each.
int SchedulingPolicyFor(int nPriority) {
    if (nPriority <= THREAD_PRIORITY_IDLE) return SCHED_IDLE;
    if (nPriority < THREAD_PRIORITY_NORMAL) return SCHED_BATCH;
    return SCHED_OTHER;
}
}  // namespace

BOOL CWinThread::SetThreadPriority(int nPriority) {
    if (m_pState == nullptr) return FALSE;
    const sched_param param{};
    return pthread_setschedparam(m_pState->m_tid, SchedulingPolicyFor(nPriority), &param) == 0 ? TRUE : FALSE;
}

CWinThread* AfxBeginThread(const CRuntimeClass* pThreadClass, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                           LPSECURITY_ATTRIBUTES /*lpSecurityAttrs*/) {
    if (pThreadClass == nullptr || !pThreadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread))) return nullptr;
    auto* pThread = static_cast<CWinThread*>(pThreadClass->CreateObject());
    if (pThread == nullptr) return nullptr;
    if (!pThread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize)) {
        delete pThread;
        return nullptr;
    }
    pThread->SetThreadPriority(nPriority);
    if ((dwCreateFlags & CREATE_SUSPENDED) == 0) ResumeThread(pThread->m_hThread);
    return pThread;
}

DWORD ResumeThread(HANDLE hThread) {
    auto* state = dynamic_cast<CThreadState*>(hThread);
    return state != nullptr ? state->Resume(/*bCancel=*/false) : 0xFFFFFFFF;
}

int AfxGetLiveThreadCount() { return g_nLiveThreads.load(); }

void AfxSetThreadLimit(int nLimit) { g_nThreadLimit.store(nLimit); }
