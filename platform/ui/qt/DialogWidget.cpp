#include "platform/ui/qt/DialogWidget.h"

#include <QEvent>
#include <QScreen>

#include "platform/ui/AfxRes.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/ControlMessages.h"
#include "platform/ui/qt/NativeWindow.h"

void CDialogWidget::reject() {
    const CNativeWindow* pNative = CNativeWindow::FromWidget(this);
    if (pNative != nullptr && pNative->GetOwner() != nullptr) {
        pNative->GetOwner()->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    }
}

void CDialogWidget::SetFixedClientSize(const QSize& size) {
    m_fixedSize = size;
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    setFixedSize(size);
}

void CDialogWidget::changeEvent(QEvent* pEvent) {
    QDialog::changeEvent(pEvent);
    if (pEvent->type() != QEvent::WindowStateChange || m_fixedSize.isEmpty()) return;
    if ((windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
        setFixedSize(m_fixedSize);
        return;
    }
    // Any size from the dialog's own up, so that the window takes the one
    // the compositor configures; Qt has already applied that configure,
    // clamped to the fixed size, so a fullscreen window is given its
    // screen's size here.
    setMinimumSize(m_fixedSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QScreen* pScreen = screen();
    if (pScreen != nullptr && (windowState() & Qt::WindowFullScreen) != 0) resize(pScreen->size());
}
