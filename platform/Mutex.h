// CMutex and CMutexLock: std::mutex and a scoped lock on it that clang's
// thread-safety analysis knows about (platform/ThreadAnnotations.h).
// The lock is still a std::mutex underneath, so ThreadSanitizer sees every
// edge as before. A CMutex waits with std::condition_variable_any.
#pragma once

#include <mutex>

#include "platform/ThreadAnnotations.h"

class CAPABILITY("mutex") CMutex {
public:
    void lock() ACQUIRE() { m_mutex.lock(); }
    void unlock() RELEASE() { m_mutex.unlock(); }
    bool try_lock() TRY_ACQUIRE(true) { return m_mutex.try_lock(); }

private:
    std::mutex m_mutex;
};

class SCOPED_CAPABILITY CMutexLock {
public:
    explicit CMutexLock(CMutex& mutex) ACQUIRE(mutex) : m_mutex(mutex) { m_mutex.lock(); }
    // Takes over a lock that the caller holds already.
    CMutexLock(CMutex& mutex, std::adopt_lock_t) REQUIRES(mutex) : m_mutex(mutex) {}
    ~CMutexLock() RELEASE() { m_mutex.unlock(); }
    CMutexLock(const CMutexLock&) = delete;
    CMutexLock& operator=(const CMutexLock&) = delete;

private:
    CMutex& m_mutex;
};
