/*
 * Shows a row of text panes, kept in two parallel lists: m_panes holds id, text and enabled state,
 * and the labels are the Qt widgets, with one index for both. SetIndicators builds the two
 * together. Later changes go into the record first, and ShowPane then brings the label into line,
 * so a disabled pane keeps its text while it shows nothing.
 */
#include "platform/ui/StatusBar.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>

#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ResourceHandle.h"
#include "platform/ui/qt/NativeWindow.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/StatusPane.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

// One label per pane, left to right.
class CStatusPanes {
public:
    // A QPointer turns null when its label is destroyed, as happens when the status bar that owns
    // it goes, so no entry is left dangling.
    std::vector<QPointer<QLabel>> labels;
};

CStatusBar::CStatusBar() : m_pLabels(std::make_unique<CStatusPanes>()) {}
CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    QWidget* pParent = CNativeWindow::WidgetOf(pParentWnd);
    if (pParent == nullptr) return FALSE;
    auto* pBar = new QStatusBar(pParent);
    if (!CreateBar(new CNativeWindow(this, pBar, CNativeWindow::Kind::Widget), pParentWnd, dwStyle, nID)) return FALSE;
    // A main window keeps its status line below everything else.
    if (auto* pWindow = qobject_cast<QMainWindow*>(pParent)) {
        // Read before the hand-over and put back after it, so that joining the main window does
        // not change whether the bar is shown.
        const bool bVisible = !pBar->isHidden();
        pWindow->setStatusBar(pBar);
        pBar->setVisible(bVisible);
    }
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    auto* pBar = qobject_cast<QStatusBar*>(CNativeWindow::WidgetOf(this));
    if (pBar == nullptr) return FALSE;
    // Deleting a label also takes it out of the status bar; an entry that is already null does no
    // harm.
    for (const QPointer<QLabel>& pLabel : m_pLabels->labels) delete pLabel.data();
    m_pLabels->labels.clear();
    m_panes.clear();
    BOOL bAllFound = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        PANE pane{lpIDArray[i], L"", TRUE};
        auto* pLabel = new CStatusPane(pBar);
        // No text may change the window's minimum size: a frame that is
        // smaller would grow, and one that the window manager is about to
        // maximise would be resized instead.
        pLabel->setMinimumHeight(pLabel->fontMetrics().height() + 2 * pLabel->frameWidth());
        if (pane.nID == ID_SEPARATOR) {
            // Ignored leaves the text's width out of the layout, and the stretch of 1 gives this
            // pane the room that the indicators leave.
            pLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            pBar->addWidget(pLabel, 1);
        } else {
            if (!AfxLoadString(pane.nID, pane.text)) bAllFound = FALSE;
            // An indicator keeps the width of its text while it shows none.
            pLabel->setAlignment(Qt::AlignCenter);
            const int cxText = pLabel->fontMetrics().horizontalAdvance(ToQString(pane.text));
            // Text, frame on both sides and two average characters of air: a text 30 wide with a
            // frame of 1 and characters of 7 gives 30 + 2 + 14 = 46.
            pLabel->setMinimumWidth(cxText + 2 * pLabel->frameWidth() + pLabel->fontMetrics().averageCharWidth() * 2);
            pBar->addPermanentWidget(pLabel);
        }
        // Record and label must both be in place before ShowPane reads them at index i.
        m_panes.push_back(pane);
        m_pLabels->labels.emplace_back(pLabel);
        ShowPane(i);
    }
    return bAllFound;
}

BOOL CStatusBar::SetPaneText(int nIndex, const std::wstring& text) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (nIndex < 0 || std::size_t(nIndex) >= m_panes.size()) return FALSE;
    m_panes[std::size_t(nIndex)].text = text;
    ShowPane(nIndex);
    return TRUE;
}

std::wstring CStatusBar::GetPaneText(int nIndex) const {
    if (nIndex < 0 || std::size_t(nIndex) >= m_panes.size()) return {};
    return m_panes[std::size_t(nIndex)].text;
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].nID == ID_SEPARATOR) continue;
        CCmdUI state;
        state.m_nID = m_panes[i].nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
        // A label is touched only when the update set the enabled state and it differs from the
        // stored one; a pane whose state no rule sets stays as it was.
        if (!state.m_bEnableChanged || state.m_bEnabled == m_panes[i].bEnabled) continue;
        m_panes[i].bEnabled = state.m_bEnabled;
        ShowPane(int(i));
    }
}

void CStatusBar::ShowPane(int nIndex) {
    const PANE& pane = m_panes[std::size_t(nIndex)];
    // With the label gone the record still holds the text, and showing it does nothing.
    QLabel* pLabel = std::size_t(nIndex) < m_pLabels->labels.size() ? m_pLabels->labels[std::size_t(nIndex)] : nullptr;
    if (pLabel != nullptr) pLabel->setText(pane.bEnabled ? ToQString(pane.text) : QString());
}
