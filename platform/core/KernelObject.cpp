/*
 * Forwards waits to the handle's virtual Wait, so each kind of object defines when it is signaled.
 */
#include "platform/core/KernelObject.h"

#include <chrono>
#include <thread>

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
    return hHandle != nullptr ? hHandle->Wait(dwMilliseconds) : WAIT_FAILED;
}

void Sleep(DWORD dwMilliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(dwMilliseconds)); }
