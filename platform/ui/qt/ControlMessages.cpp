/*
 * Finds the window object behind a Qt control through its CNativeWindow and sends that object's
 * parent a WM_COMMAND or WM_NOTIFY message.
 */
#include "platform/ui/qt/ControlMessages.h"

#include "platform/ui/Wnd.h"
#include "platform/ui/qt/NativeWindow.h"

namespace {

CWnd* ControlOf(const QWidget* pControl) {
    const CNativeWindow* pNative = CNativeWindow::FromWidget(pControl);
    return pNative != nullptr ? pNative->GetOwner() : nullptr;
}

}  // namespace

void SendCommandToParent(const QWidget* pControl, WORD nCode) {
    CWnd* pWnd = ControlOf(pControl);
    CWnd* pParent = pWnd != nullptr ? pWnd->GetParent() : nullptr;
    if (pParent == nullptr) return;
    // The id takes the low word and the code the high word, so an id is cut to 16 bits here.
    pParent->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(pWnd->GetDlgCtrlID()), nCode),
                         reinterpret_cast<LPARAM>(pWnd->m_hWnd));
}

void SendNotifyToParent(const QWidget* pControl, NMHDR& hdr) {
    CWnd* pWnd = ControlOf(pControl);
    CWnd* pParent = pWnd != nullptr ? pWnd->GetParent() : nullptr;
    if (pParent == nullptr) return;
    hdr.hwndFrom = pWnd->m_hWnd;
    hdr.idFrom = pWnd->GetDlgCtrlID();
    // The receiver gets the address of the caller's own header, with both sender fields already
    // set.
    pParent->SendMessage(WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
}
