/*
 * Keeps the event's state in one atomic flag and uses the mutex and condition variable for waits
 * that must block. TryConsume is both the first test in Wait and the predicate of its blocking
 * waits.
 */
#include "platform/core/Event.h"

#include <chrono>

CEvent::CEvent(BOOL bInitiallyOwn, BOOL bManualReset)
    : m_bManualReset(bManualReset != FALSE), m_bSignaled(bInitiallyOwn != FALSE) {}

BOOL CEvent::SetEvent() {
    {
        std::lock_guard lock(m_mutex);
        m_bSignaled.store(true, std::memory_order_release);
    }
    // This wakes all waiters even for auto-reset; the exchange in TryConsume lets one through and
    // the others wait again.
    m_cvSignaled.notify_all();
    return TRUE;
}

BOOL CEvent::ResetEvent() {
    std::lock_guard lock(m_mutex);
    m_bSignaled.store(false, std::memory_order_release);
    return TRUE;
}

// An auto-reset event lets exactly one waiter through per signal.
BOOL CEvent::TryConsume() {
    if (m_bManualReset) return m_bSignaled.load(std::memory_order_acquire);
    bool expected = true;
    return m_bSignaled.compare_exchange_strong(expected, false, std::memory_order_acq_rel);
}

DWORD CEvent::Wait(DWORD dwMilliseconds) {
    if (TryConsume()) return WAIT_OBJECT_0;
    if (dwMilliseconds == 0) return WAIT_TIMEOUT;
    std::unique_lock lock(m_mutex);
    auto ready = [this] { return TryConsume() != FALSE; };
    // Taken as a number, INFINITE would be a timeout of about 49.7 days.
    if (dwMilliseconds == INFINITE) {
        m_cvSignaled.wait(lock, ready);
        return WAIT_OBJECT_0;
    }
    return m_cvSignaled.wait_for(lock, std::chrono::milliseconds(dwMilliseconds), ready) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}
