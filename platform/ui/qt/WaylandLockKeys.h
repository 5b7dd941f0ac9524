// CWaylandLockKeys: the lock keys on Qt's wayland platform. A keyboard of
// its own on the seat of Qt's connection hears the compositor's keymap and
// modifier state, and xkbcommon says which of the keymap's indicators that
// state lights. A compositor tells a client only while one of its windows
// has the keyboard focus, so the state is unknown before the first focus and
// whenever the focus is elsewhere: the panes then stay blank rather than
// show a state that may be old.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QPointer>

#include "platform/ui/LockKeys.h"

class CWaylandKeyboard;

class CWaylandLockKeys : public CLockKeySource {
public:
    std::optional<bool> IsLockOn(LockKey key) const override;

private:
    // Made on first use; the application owns it, so that it goes before
    // Qt's connection does.
    mutable QPointer<CWaylandKeyboard> m_pKeyboard;
};
