#include "platform/ui/LockKeys.h"

#include "platform/ui/qt/XkbLockKeys.h"

namespace {
const CLockKeySource* g_pLockKeySource = nullptr;
}  // namespace

const CLockKeySource& AfxGetLockKeySource() {
    static const CXkbLockKeys s_system;
    return g_pLockKeySource != nullptr ? *g_pLockKeySource : s_system;
}

void AfxSetLockKeySource(const CLockKeySource* pSource) { g_pLockKeySource = pSource; }
