// Waitable kernel objects (events, threads) and the wait on them.
#pragma once

#include "platform/WinDef.h"

constexpr DWORD WAIT_OBJECT_0 = 0x00000000;
constexpr DWORD WAIT_TIMEOUT = 0x00000102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD INFINITE = 0xFFFFFFFF;

class CKernelObject {
public:
    virtual ~CKernelObject() = default;
    // WAIT_OBJECT_0 once signaled, WAIT_TIMEOUT when the time ran out. A
    // zero timeout returns at once.
    virtual DWORD Wait(DWORD dwMilliseconds) = 0;
};

using HANDLE = CKernelObject*;

// WAIT_FAILED for a null handle.
DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);

// Suspends the calling thread.
void Sleep(DWORD dwMilliseconds);
