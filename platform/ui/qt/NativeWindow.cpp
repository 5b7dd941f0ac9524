#include "platform/ui/qt/NativeWindow.h"

#include <QCloseEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimerEvent>
#include <optional>

#include "platform/ui/Wnd.h"
#include "platform/ui/qt/BackingStorePixels.h"
#include "platform/ui/qt/BandedRegion.h"

CNativeWindow::CNativeWindow(CWnd* pOwner, QWidget* pWidget, Kind kind)
    : QObject(pWidget), m_pOwner(pOwner), m_pWidget(pWidget), m_kind(kind) {
    if (m_kind == Kind::Surface) pWidget->setAttribute(Qt::WA_OpaquePaintEvent);
    pWidget->installEventFilter(this);
}

CNativeWindow::~CNativeWindow() {
    if (m_pOwner != nullptr) m_pOwner->m_hWnd = nullptr;
}

CNativeWindow* CNativeWindow::FromWidget(const QWidget* pWidget) {
    for (QObject* pChild : pWidget->children()) {
        if (auto* pNative = dynamic_cast<CNativeWindow*>(pChild)) return pNative;
    }
    return nullptr;
}

QWidget* CNativeWindow::WidgetOf(const CWnd* pWnd) {
    return pWnd != nullptr && pWnd->m_hWnd != nullptr ? pWnd->m_hWnd->GetWidget() : nullptr;
}

void CNativeWindow::StartTimer(UINT_PTR nIDEvent, UINT nElapse) {
    StopTimer(nIDEvent);
    m_timers[nIDEvent] = startTimer(int(nElapse));
}

void CNativeWindow::StopTimer(UINT_PTR nIDEvent) {
    const auto it = m_timers.find(nIDEvent);
    if (it == m_timers.end()) return;
    killTimer(it->second);
    m_timers.erase(it);
}

CDC* CNativeWindow::OpenSurface(int cx, int cy) {
    if (m_kind != Kind::Surface || m_pWidget == nullptr || m_pWidget->width() != cx || m_pWidget->height() != cy) {
        return nullptr;
    }
    // A paint under way has readied the backing store itself.
    const std::optional<Surface> pixels =
        m_bPainting ? BackingStorePixels::Find(m_pWidget) : BackingStorePixels::Begin(m_pWidget);
    if (!pixels) return nullptr;
    m_bWritingStore = !m_bPainting;
    CDC* pDC = m_pOwner->m_surface.OpenOn(*pixels);
    // New pixels, white: the owner draws its picture there anew.
    if (m_pOwner->m_surface.IsFresh()) Invalidate();
    return pDC;
}

void CNativeWindow::SurfaceUpdated(const std::vector<RECT>& rects) {
    if (m_bWritingStore) {
        m_bWritingStore = false;
        if (m_pWidget != nullptr) BackingStorePixels::End(m_pWidget, rects);
        return;
    }
    // A paint under way shows the new pixels anyway; asking for another
    // would repaint for ever. Only what changed goes to the window system.
    if (m_bPainting || m_pWidget == nullptr || rects.empty()) return;
    m_pWidget->update(BandedRegion(rects));
}

void CNativeWindow::Invalidate() {
    m_bInvalid = true;
    if (m_pWidget != nullptr) m_pWidget->update();
}

void CNativeWindow::Detach() {
    m_pOwner = nullptr;
    for (const auto& [nIDEvent, nQtId] : m_timers) killTimer(nQtId);
    m_timers.clear();
    if (m_pWidget != nullptr) m_pWidget->removeEventFilter(this);
}

void CNativeWindow::Release() {
    Detach();
    if (m_pWidget == nullptr) return;
    m_pWidget->hide();
    m_pWidget->deleteLater();
}

bool CNativeWindow::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched != m_pWidget || m_pOwner == nullptr) return false;
    switch (pEvent->type()) {
        case QEvent::Resize: {
            const QSize size = m_pWidget->size();
            m_pOwner->SetClientSize(size.width(), size.height());
            m_bInvalid = true;
            const WPARAM kind = m_pWidget->isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
            m_pOwner->SendMessage(WM_SIZE, kind, MAKELPARAM(size.width(), size.height()));
            return false;
        }
        case QEvent::Close:
            // The window object decides; its default destroys the window.
            pEvent->ignore();
            m_pOwner->SendMessage(WM_CLOSE);
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
            if (m_kind != Kind::Surface || pMouse->button() != Qt::LeftButton) return false;
            WPARAM keys = MK_LBUTTON;
            if (pMouse->modifiers() & Qt::ShiftModifier) keys |= MK_SHIFT;
            if (pMouse->modifiers() & Qt::ControlModifier) keys |= MK_CONTROL;
            const QPoint at = pMouse->position().toPoint();
            const UINT message = pEvent->type() == QEvent::MouseButtonPress ? WM_LBUTTONDOWN : WM_LBUTTONDBLCLK;
            m_pOwner->SendMessage(message, keys, MAKELPARAM(at.x(), at.y()));
            return true;
        }
        case QEvent::Paint: return m_kind == Kind::Surface && Paint(static_cast<QPaintEvent*>(pEvent)->region());
        default: return false;
    }
}

void CNativeWindow::timerEvent(QTimerEvent* pEvent) {
    for (const auto& [nIDEvent, nQtId] : m_timers) {
        if (nQtId != pEvent->timerId()) continue;
        if (m_pOwner != nullptr) m_pOwner->SendMessage(WM_TIMER, nIDEvent);
        return;
    }
    QObject::timerEvent(pEvent);
}

bool CNativeWindow::Paint(const QRegion& region) {
    std::optional<Surface> pixels = BackingStorePixels::Find(m_pWidget);
    if (pixels && !m_pOwner->GetSurface().IsOn(*pixels)) {
        // The backing store's pixels are new or have moved: they become the
        // surface, white, with the whole picture drawn anew and shown.
        m_pOwner->m_surface.OpenOn(*pixels);
        m_pOwner->m_surface.Close();
        m_bInvalid = true;
        if (region != QRegion(m_pWidget->rect())) m_pWidget->update();
    }
    if (m_bInvalid) {
        m_bInvalid = false;
        m_bPainting = true;
        m_pOwner->SendMessage(WM_PAINT);
        m_bPainting = false;
        if (m_pOwner == nullptr) return true;  // destroyed while painting
        pixels = BackingStorePixels::Find(m_pWidget);
    }
    const CWindowSurface& surface = m_pOwner->GetSurface();
    QPainter painter(m_pWidget);
    // Without the memory for the window's backing store there is nothing to
    // paint on: the frame is skipped, and the next one tries again.
    if (!painter.isActive()) return true;
    // The picture is in the backing store already, unless another device
    // asks for it.
    if (pixels && surface.IsOn(*pixels) && BackingStorePixels::PaintsInto(painter, m_pWidget)) return true;
    // Whatever the surface does not cover yet shows white, like an empty field.
    if (surface.GetWidth() < m_pWidget->width() || surface.GetHeight() < m_pWidget->height()) {
        painter.fillRect(m_pWidget->rect(), Qt::white);
    }
    // At a fractional scale factor the widget's device pixels reach up to
    // one past the last row and column that its pixels cover: white too.
    painter.fillRect(QRect(0, m_pWidget->height() - 1, m_pWidget->width() + 1, 2), Qt::white);
    painter.fillRect(QRect(m_pWidget->width() - 1, 0, 2, m_pWidget->height() + 1), Qt::white);
    DrawSurface(painter, surface, region);
    return true;
}

void CNativeWindow::DrawSurface(QPainter& painter, const CWindowSurface& surface, const QRegion& region) {
    if (surface.GetWidth() <= 0 || surface.GetHeight() <= 0) return;
    const QImage image(reinterpret_cast<const uchar*>(surface.GetBits()), surface.GetWidth(), surface.GetHeight(),
                       qsizetype(surface.GetStride()) * 4, QImage::Format_RGB32);
    if (image.isNull()) return;  // no memory for its header: the window keeps what it shows
    for (const QRect& rc : region) {
        const QRect on = rc.intersected(image.rect());
        if (!on.isEmpty()) painter.drawImage(on, image, on);
    }
}
