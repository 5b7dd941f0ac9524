#include "platform/ui/qt/DialogWidget.h"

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
