/*
 * Chooses where lock key states come from: a source set by the caller wins, otherwise the Wayland
 * or the Xkb one, decided anew at each call.
 */
#include "platform/ui/LockKeys.h"

#include "platform/ui/qt/WaylandLockKeys.h"
#include "platform/ui/qt/WindowSystem.h"
#include "platform/ui/qt/XkbLockKeys.h"

namespace {
const CLockKeySource* g_pLockKeySource = nullptr;
}  // namespace

const CLockKeySource& AfxGetLockKeySource() {
    static const CXkbLockKeys s_system;
    static const CWaylandLockKeys s_wayland;
    if (g_pLockKeySource != nullptr) return *g_pLockKeySource;
    return IsWaylandPlatform() ? static_cast<const CLockKeySource&>(s_wayland) : s_system;
}

void AfxSetLockKeySource(const CLockKeySource* pSource) { g_pLockKeySource = pSource; }
