#include "platform/ui/qt/XkbLockKeys.h"

#include <QGuiApplication>
#include <array>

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

// The atom of the indicator's name, asked once per display; None when the
// server knows no such name.
Atom IndicatorAtom(Display* pDisplay, LockKey key) {
    static Display* s_pDisplay = nullptr;
    static std::array<Atom, kIndicatorNames.size()> s_atoms{};
    if (s_pDisplay != pDisplay) {
        for (std::size_t i = 0; i < kIndicatorNames.size(); ++i) {
            s_atoms[i] = XInternAtom(pDisplay, kIndicatorNames[i], True);
        }
        s_pDisplay = pDisplay;
    }
    return s_atoms[std::size_t(key)];
}

}  // namespace

std::optional<bool> CXkbLockKeys::IsLockOn(LockKey key) const {
    Display* pDisplay = X11Display();
    if (pDisplay == nullptr) return std::nullopt;
    const Atom name = IndicatorAtom(pDisplay, key);
    Bool bOn = False;
    if (name == None || !XkbGetNamedIndicator(pDisplay, name, nullptr, &bOn, nullptr, nullptr)) return std::nullopt;
    return bOn != False;
}
