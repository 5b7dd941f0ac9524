// CWinThread: a worker thread with a message queue, and AfxBeginThread.
//
// A thread is created suspended or running; it runs InitInstance, then its
// message loop (Run), which calls OnIdle with a growing count while the queue
// is empty and OnIdle asks for more, then blocks until a message arrives.
// WM_QUIT ends the loop; ExitInstance runs and the thread ends. Delete frees
// the object afterwards when m_bAutoDelete is set.
//
// Thread-safety: PostThreadMessage, ResumeThread and waits on m_hThread may
// be called from any thread; the rest belongs to the creator until the
// thread is resumed, and to the thread afterwards.
#pragma once

#include <memory>

#include "platform/core/CmdTarget.h"
#include "platform/core/KernelObject.h"

constexpr DWORD CREATE_SUSPENDED = 0x00000004;
constexpr int THREAD_PRIORITY_IDLE = -15;
constexpr int THREAD_PRIORITY_LOWEST = -2;
constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
constexpr int THREAD_PRIORITY_NORMAL = 0;

// Stack reserved for a thread created with stack size 0: small, so that
// thousands of threads fit in memory; only the pages touched are resident.
constexpr UINT AFX_DEFAULT_STACK_SIZE = 256 * 1024;

struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

class CThreadState;  // the thread's handle, queue and start latch

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    // Joins the thread unless it is the calling thread. Never destroy a
    // thread object whose thread has not ended, except from that thread.
    ~CWinThread() override;

    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0);

    virtual BOOL InitInstance();
    virtual int Run();
    // The framework's idle processing: TRUE while it wants more idle calls.
    virtual BOOL OnIdle(LONG lCount);
    virtual int ExitInstance();
    // Frees the object when m_bAutoDelete is set.
    virtual void Delete();

    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Gives the created thread the scheduling policy of nPriority:
    // - THREAD_PRIORITY_NORMAL and above: the normal policy (a raised
    //   priority would take a privilege the program does not ask for);
    // - THREAD_PRIORITY_BELOW_NORMAL and THREAD_PRIORITY_LOWEST: the batch
    //   policy, the same share of the processors as a normal thread, but a
    //   waking thread waits for a free processor or the end of a time slice
    //   instead of preempting the one that runs. So a worker's wake-ups do
    //   not cut into the GUI thread's frames, the order that Windows gets by
    //   raising a GUI thread's priority for a while after each timer or
    //   input message;
    // - THREAD_PRIORITY_IDLE: the idle policy, what the processors leave.
    // FALSE when there is no thread or the system refuses the policy; the
    // thread keeps the one it has (its creator's, from the start). The
    // creator, before or after resuming it.
    BOOL SetThreadPriority(int nPriority);

    BOOL m_bAutoDelete = TRUE;
    HANDLE m_hThread = nullptr;  // waitable: signaled once the thread has ended

private:
    static void* ThreadMain(void* pParam);

    std::shared_ptr<CThreadState> m_pState;
};

// Starts a thread of a dynamically creatable class derived from CWinThread,
// under the scheduling policy of nPriority (see SetThreadPriority) from its
// first instruction on. Null when the object or its thread cannot be
// created; nothing is left behind then.
CWinThread* AfxBeginThread(const CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL,
                           UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);

// Lets a suspended thread run. Returns the previous suspend count (1 for a
// suspended thread, 0 for a running one), or 0xFFFFFFFF for a null handle.
DWORD ResumeThread(HANDLE hThread);

// Live threads created by AfxBeginThread or CreateThread and not yet ended.
int AfxGetLiveThreadCount();

// The most threads that may live at once; creation beyond it fails as when
// the system refuses a thread. A negative limit means no limit (the default).
void AfxSetThreadLimit(int nLimit);
