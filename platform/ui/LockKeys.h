// The state of the keyboard's lock keys, for the status bar's CAP, NUM and
// SCRL panes. The system's source asks the X server (through Xkb) when the
// program runs on X11, and the compositor's keymap and modifiers (through
// xkbcommon) while a window of the program has the keyboard focus on
// Wayland; elsewhere the state is unknown. Tests put a source of
// their own in its place.
//
// GUI thread only.
#pragma once

#include <optional>

enum class LockKey { CapsLock, NumLock, ScrollLock };

class CLockKeySource {
public:
    virtual ~CLockKeySource() = default;
    // Whether the key's lock is on; nullopt when that cannot be known.
    virtual std::optional<bool> IsLockOn(LockKey key) const = 0;
};

// The source in use: the one set last, or the system's.
const CLockKeySource& AfxGetLockKeySource();
// Puts pSource (which must outlive its use) in place of the system's; null
// restores the system's.
void AfxSetLockKeySource(const CLockKeySource* pSource);
