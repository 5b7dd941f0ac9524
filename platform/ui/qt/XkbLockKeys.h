// CXkbLockKeys: the lock keys as the X server's keyboard extension reports
// them, through the display of Qt's X11 connection. Unknown unless the
// program runs on Qt's xcb platform (the offscreen platform, for one, offers
// the X11 interface without a display behind it).
//
// The status bar asks on every idle pass, for each of the three keys; one
// request reads all the indicators at once, at most every kRefresh, so
// that an idle program makes a few round trips a second, not hundreds.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "platform/ui/LockKeys.h"

class CXkbLockKeys : public CLockKeySource {
public:
    static constexpr std::chrono::milliseconds kRefresh{200};

    std::optional<bool> IsLockOn(LockKey key) const override;

private:
    // The display that the indices below belong to, and each key's
    // indicator index there (-1 when the server names no such indicator).
    mutable const void* m_pDisplay = nullptr;
    mutable std::array<int, 3> m_indices{-1, -1, -1};
    // The indicators' state as last read, and when.
    mutable bool m_bRead = false;
    mutable std::uint32_t m_nState = 0;
    mutable std::chrono::steady_clock::time_point m_readAt{};
};
