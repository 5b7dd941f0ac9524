// CEvent: a manual- or auto-reset event.
//
// Thread-safe. A zero-timeout wait only reads an atomic flag, so pollers
// never block and never contend on the mutex.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "platform/core/KernelObject.h"

class CEvent : public CKernelObject {
public:
    // The name and security attributes of the original interface are not
    // supported: events here are always unnamed and process-local.
    explicit CEvent(BOOL bInitiallyOwn = FALSE, BOOL bManualReset = FALSE);
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    BOOL SetEvent();
    BOOL ResetEvent();
    DWORD Wait(DWORD dwMilliseconds) override;

    operator HANDLE() { return this; }

private:
    BOOL TryConsume();

    const bool m_bManualReset;
    std::atomic<bool> m_bSignaled;
    // Guards no member: the flag is atomic. Taken around every change of
    // the flag so that a blocking waiter cannot miss the wake-up between
    // its test and its wait.
    std::mutex m_mutex;
    std::condition_variable m_cvSignaled;
};
