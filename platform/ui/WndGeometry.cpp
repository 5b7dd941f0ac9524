// Window rectangles: reading them in screen pixels, converting them to
// client coordinates, and moving windows.
#include <QWidget>

#include "platform/ui/Wnd.h"
#include "platform/ui/qt/NativeWindow.h"

namespace {

RECT RectOf(const QRect& r) { return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

}  // namespace

void CWnd::GetWindowRect(RECT* lpRect) const {
    const QWidget* pWidget = CNativeWindow::WidgetOf(this);
    if (pWidget == nullptr) {
        *lpRect = RECT{};
    } else if (pWidget->isWindow()) {
        *lpRect = RectOf(pWidget->frameGeometry());
    } else {
        *lpRect = RectOf(QRect(pWidget->mapToGlobal(QPoint(0, 0)), pWidget->size()));
    }
}

void CWnd::ScreenToClient(RECT* lpRect) const {
    const QWidget* pWidget = CNativeWindow::WidgetOf(this);
    if (pWidget == nullptr) return;
    const QPoint origin = pWidget->mapToGlobal(QPoint(0, 0));
    *lpRect = RECT{lpRect->left - origin.x(), lpRect->top - origin.y(), lpRect->right - origin.x(),
                   lpRect->bottom - origin.y()};
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    QWidget* pWidget = CNativeWindow::WidgetOf(this);
    if (pWidget == nullptr) return;
    QSize client(nWidth, nHeight);
    if (pWidget->isWindow()) {
        // Qt places a window by its frame but sizes it by its client area.
        client -= pWidget->frameGeometry().size() - pWidget->size();
        pWidget->move(x, y);
        if ((m_dwStyle & WS_THICKFRAME) == 0) {
            pWidget->setFixedSize(client);
        } else {
            pWidget->resize(client);
        }
    } else {
        pWidget->setGeometry(x, y, client.width(), client.height());
    }
    // A hidden widget hears of its new size only once it is shown.
    SetClientSize(client.width(), client.height());
    if (bRepaint) pWidget->update();
}
