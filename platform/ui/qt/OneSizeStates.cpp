#include "platform/ui/qt/OneSizeStates.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

void COneSizeStates::OnStateChange(QWidget* pWindow) {
    if ((pWindow->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
        if (!m_normalSize.isEmpty()) pWindow->setFixedSize(m_normalSize);
        m_normalSize = QSize();
        return;
    }
    if (m_normalSize.isEmpty()) m_normalSize = pWindow->minimumSize();
    // Qt has already applied the configure, clamped to the one size, so a
    // fullscreen window is given its screen's size here.
    pWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QScreen* pScreen = pWindow->screen();
    if (pScreen != nullptr && (pWindow->windowState() & Qt::WindowFullScreen) != 0) pWindow->resize(pScreen->size());
}

void COneSizeStates::OnResize(QWidget* pWindow) const {
    QLayout* pLayout = pWindow->layout();
    if (pLayout != nullptr && !m_normalSize.isEmpty()) pLayout->setGeometry(QRect(QPoint(), m_normalSize));
}
