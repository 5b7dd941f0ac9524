#include "platform/ui/qt/BarButtons.h"

#include <QEvent>
#include <QLayout>
#include <QToolButton>
#include <algorithm>

#include "platform/ui/AfxRes.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/qt/NativeWindow.h"

CBarButtons::CBarButtons(QToolBar* pToolBar)
    : QObject(pToolBar),
      m_pToolBar(pToolBar),
      m_pImageStyle(new CButtonImageStyle),
      m_pSeparatorStyle(new CBarSeparatorStyle),
      m_styleMargins(pToolBar->layout()->contentsMargins()) {
    m_pImageStyle->setParent(this);
    m_pSeparatorStyle->setParent(this);
    connect(pToolBar, &QToolBar::orientationChanged, this, [this] { ApplyHeight(); });
}

void CBarButtons::AddButton(QAction* pAction, bool bFlat) {
    m_pToolBar->addAction(pAction);
    auto* pButton = qobject_cast<QToolButton*>(m_pToolBar->widgetForAction(pAction));
    if (pButton == nullptr) return;
    pButton->setAutoRaise(bFlat);
    pButton->setStyle(m_pImageStyle);
    // The button shows only its image: a screen reader names it by its tooltip.
    pButton->setAccessibleName(pAction->toolTip());
    pButton->installEventFilter(this);
}

void CBarButtons::AddSeparator() {
    if (QWidget* pSeparator = m_pToolBar->widgetForAction(m_pToolBar->addSeparator()))
        pSeparator->setStyle(m_pSeparatorStyle);
}

void CBarButtons::SetHeight(int cyHeight) {
    m_cyHeight = cyHeight;
    ApplyHeight();
}

void CBarButtons::ApplyHeight() {
    if (m_cyHeight > 0 && m_pToolBar->orientation() == Qt::Horizontal) {
        // The buttons take the whole height: with the bar's margins above and
        // below them, a bar of 20 pixels would leave them too little room.
        // No margin at the sides either: Qt's toolbar layout reads the left
        // margin as the row's top and the top margin as its start, so only
        // equal margins place the buttons inside the bar. A bar lower than
        // the images grows to them, since they are never cut.
        m_pToolBar->layout()->setContentsMargins(0, 0, 0, 0);
        m_pToolBar->setFixedHeight(std::max(m_cyHeight, m_pToolBar->iconSize().height()));
    } else {
        m_pToolBar->layout()->setContentsMargins(m_styleMargins);
        m_pToolBar->setMinimumHeight(0);
        m_pToolBar->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

bool CBarButtons::eventFilter(QObject* pWatched, QEvent* pEvent) {
    const auto* pButton = qobject_cast<QToolButton*>(pWatched);
    const QAction* pAction = pButton != nullptr ? pButton->defaultAction() : nullptr;
    // The bar as its window knows it: none once the bar has let go of its
    // window, whose widget may still see events on its way out.
    const CNativeWindow* pNative = CNativeWindow::FromWidget(m_pToolBar);
    auto* pBar = pNative != nullptr ? static_cast<CControlBar*>(pNative->GetOwner()) : nullptr;
    if (pBar == nullptr) return false;
    CFrameWnd* pFrame = pBar->GetDockingFrame();
    if (pAction == nullptr || pFrame == nullptr) return false;
    const bool bFlyBy = (pBar->GetBarStyle() & CBRS_FLYBY) != 0;
    switch (pEvent->type()) {
        case QEvent::Enter:
            if (bFlyBy) pFrame->SetMessageTracking(pAction->data().toUInt());
            return false;
        case QEvent::Leave:
            if (bFlyBy) pFrame->SetMessageTracking(AFX_IDS_IDLEMESSAGE);
            return false;
        case QEvent::ToolTip: return (pBar->GetBarStyle() & CBRS_TOOLTIPS) == 0;  // swallowed: no tooltip
        default: return false;
    }
}
