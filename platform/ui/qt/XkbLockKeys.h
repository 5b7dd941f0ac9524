// CXkbLockKeys: the lock keys as the X server's keyboard extension reports
// them, through the display of Qt's X11 connection. Unknown unless the
// program runs on Qt's xcb platform (the offscreen platform, for one, offers
// the X11 interface without a display behind it).
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include "platform/ui/LockKeys.h"

class CXkbLockKeys : public CLockKeySource {
public:
    std::optional<bool> IsLockOn(LockKey key) const override;
};
