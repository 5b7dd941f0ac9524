/*
 * Turns a reject into an IDCANCEL command to the window object, and passes window state changes to
 * m_states once SetFixedClientSize was called.
 */
#include "platform/ui/qt/DialogWidget.h"

#include <QEvent>

#include "platform/ui/AfxRes.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/ControlMessages.h"
#include "platform/ui/qt/NativeWindow.h"

void CDialogWidget::reject() {
    const CNativeWindow* pNative = CNativeWindow::FromWidget(this);
    // QDialog::reject is not called, so without an owner the request is dropped and the dialog
    // stays.
    if (pNative != nullptr && pNative->GetOwner() != nullptr) {
        pNative->GetOwner()->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    }
}

void CDialogWidget::SetFixedClientSize(const QSize& size) {
    m_bOneSize = true;
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    setFixedSize(size);
}

void CDialogWidget::changeEvent(QEvent* pEvent) {
    QDialog::changeEvent(pEvent);
    if (pEvent->type() == QEvent::WindowStateChange && m_bOneSize) m_states.OnStateChange(this);
}
