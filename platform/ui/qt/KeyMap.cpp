/*
 * Turns an accelerator entry into a Qt key sequence: the key code is mapped first, and only when
 * that gives a key are the flag bits added as modifiers.
 */
#include "platform/ui/qt/KeyMap.h"

#include "platform/ui/VirtualKeys.h"

namespace {

// Qt's key for a virtual-key code, or 0.
int QtKey(WORD vk) {
    // Both sides number these keys in the same unbroken order, so an offset is enough: 'C' lies 2
    // after 'A' and gives Key_A + 2, which is Key_C.
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
    if (vk >= VK_F1 && vk <= VK_F24) return Qt::Key_F1 + (vk - VK_F1);
    switch (vk) {
        case VK_BACK: return Qt::Key_Backspace;
        case VK_TAB: return Qt::Key_Tab;
        case VK_RETURN: return Qt::Key_Return;
        case VK_ESCAPE: return Qt::Key_Escape;
        case VK_SPACE: return Qt::Key_Space;
        case VK_INSERT: return Qt::Key_Insert;
        case VK_DELETE: return Qt::Key_Delete;
        default: return 0;
    }
}

}  // namespace

QKeySequence KeySequenceFromAccel(const ACCEL& accel) {
    const int key = (accel.fVirt & FVIRTKEY) != 0 ? QtKey(accel.key) : 0;
    if (key == 0) return {};
    Qt::KeyboardModifiers modifiers;
    if (accel.fVirt & FCONTROL) modifiers |= Qt::ControlModifier;
    if (accel.fVirt & FSHIFT) modifiers |= Qt::ShiftModifier;
    if (accel.fVirt & FALT) modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}
