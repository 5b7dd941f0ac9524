#include "platform/ui/qt/XkbLockKeys.h"

#include <QGuiApplication>

// Xlib's macros (Bool, None, Status, ...) would clash with Qt's headers, so
// it comes last.
#include <X11/XKBlib.h>

namespace {

// The names of the keyboard's indicator lights, as Xkb's keymaps call them,
// in the order of LockKey.
constexpr std::array<const char*, 3> kIndicatorNames = {"Caps Lock", "Num Lock", "Scroll Lock"};

Display* X11Display() {
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* pX11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return pX11 != nullptr ? pX11->display() : nullptr;
#else
    return nullptr;
#endif
}

}  // namespace

std::optional<bool> CXkbLockKeys::IsLockOn(LockKey key) const {
    Display* pDisplay = X11Display();
    if (pDisplay == nullptr) return std::nullopt;
    if (m_pDisplay != pDisplay) {
        // Which indicator is which is asked once per display.
        for (std::size_t i = 0; i < kIndicatorNames.size(); ++i) {
            const Atom name = XInternAtom(pDisplay, kIndicatorNames[i], True);
            int nIndex = -1;
            if (name == None || !XkbGetNamedIndicator(pDisplay, name, &nIndex, nullptr, nullptr, nullptr)) nIndex = -1;
            m_indices[i] = nIndex;
        }
        m_pDisplay = pDisplay;
        m_bRead = false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!m_bRead || now - m_readAt >= kRefresh) {
        unsigned int nState = 0;
        m_bRead = XkbGetIndicatorState(pDisplay, XkbUseCoreKbd, &nState) == Success;
        m_nState = nState;
        m_readAt = now;
    }
    const int nIndex = m_indices[std::size_t(key)];
    if (!m_bRead || nIndex < 0 || nIndex >= 32) return std::nullopt;
    return ((m_nState >> nIndex) & 1u) != 0;
}
