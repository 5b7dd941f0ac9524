/*
 * Ties a frame to Qt's menu bar, shortcuts and event loop through one map from command id to
 * QAction. GetAction fills the map on demand, and the menus and the update pass both go through
 * it, so a state set once shows wherever the action is used. Each action carries its id in data(),
 * which the hover, update and event filter code reads back. Chosen actions and shortcuts end as
 * WM_COMMAND messages to the frame.
 */
#include "platform/ui/qt/FrameCommands.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>
#include <set>

#include "platform/ui/AfxRes.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ResourceHandle.h"
#include "platform/ui/qt/ActionCmdUI.h"
#include "platform/ui/qt/KeyMap.h"
#include "platform/ui/qt/QtText.h"

CFrameCommands::CFrameCommands(CFrameWnd* pFrame, QMainWindow* pWindow) : m_pFrame(pFrame), m_pWindow(pWindow) {
    pWindow->installEventFilter(this);
    // instance() gives the dispatcher of the calling thread, so this object has to be made on the
    // GUI thread once the Qt application object exists.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { m_pFrame->OnIdleUpdateCmdUI(); });
}

bool CFrameCommands::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseMove) {
        // Qt highlights no disabled item and so reports none as hovered; its
        // prompt shows all the same, as an enabled item's would.
        if (auto* pMenu = qobject_cast<QMenu*>(pWatched)) {
            const QAction* pAction = pMenu->actionAt(static_cast<QMouseEvent*>(pEvent)->position().toPoint());
            if (pAction != nullptr && !pAction->isSeparator() && !pAction->isEnabled()) {
                m_pFrame->SetMessageTracking(pAction->data().toUInt());
            }
        }
        return false;
    }
    // Returning true swallows the tip before the main window writes it into its status bar. The
    // test on the watched object is needed because the same filter also sits on each menu.
    return pWatched == m_pWindow && pEvent->type() == QEvent::StatusTip;
}

QAction* CFrameCommands::GetAction(UINT nID) {
    const auto it = m_actions.find(nID);
    if (it != m_actions.end()) return it->second;
    // The window owns the action; the map only keeps a plain pointer, good for as long as the
    // window lives.
    auto* pAction = new QAction(m_pWindow);
    pAction->setData(nID);
    std::wstring prompt;
    if (AfxLoadString(nID, prompt)) {
        // A prompt "Open a file\nOpen" gives the status tip "Open a file" and the tooltip "Open".
        // Without a line break, nl is npos: the whole prompt becomes the status tip and no tooltip
        // is set.
        const std::size_t nl = prompt.find(L'\n');
        pAction->setStatusTip(ToQString(prompt.substr(0, nl)));
        if (nl != std::wstring::npos) pAction->setToolTip(ToQString(prompt.substr(nl + 1)));
    }
    connect(pAction, &QAction::triggered, this, [this, nID] { m_pFrame->SendMessage(WM_COMMAND, nID); });
    m_actions.emplace(nID, pAction);
    return pAction;
}

void CFrameCommands::LoadMenu(const RES_MENU& menu) {
    QMenuBar* pBar = m_pWindow->menuBar();
    for (const RES_POPUP& popup : menu.popups) {
        QMenu* pMenu = pBar->addMenu(ToQString(popup.pszText));
        for (const RES_MENUITEM& item : popup.items) {
            if (item.nID == 0) {
                pMenu->addSeparator();
                continue;
            }
            QAction* pAction = GetAction(item.nID);
            // An action shared by two menu items has one text, so the item loaded last decides it
            // for both.
            pAction->setText(ToQString(item.pszText));  // QMenu shows the part after the tab at the right
            pMenu->addAction(pAction);
        }
        connect(pMenu, &QMenu::aboutToShow, this, [this, pMenu] { UpdateMenu(pMenu); });
        pMenu->installEventFilter(this);
        connect(pMenu, &QMenu::hovered, this, [this](const QAction* pAction) {
            if (!pAction->isSeparator()) m_pFrame->SetMessageTracking(pAction->data().toUInt());
        });
        connect(pMenu, &QMenu::aboutToHide, this, [this] { m_pFrame->SetMessageTracking(AFX_IDS_IDLEMESSAGE); });
    }
}

void CFrameCommands::LoadAccelerators(const RES_ACCELTABLE& table) {
    std::set<QKeySequence> bound;
    for (const ACCEL& accel : table.entries) {
        const QKeySequence keys = KeySequenceFromAccel(accel);
        // The repeated key has to be dropped here: with two shortcuts on the same keys, Qt reports
        // the press as ambiguous and emits activated for neither.
        if (keys.isEmpty() || !bound.insert(keys).second) continue;
        auto* pShortcut = new QShortcut(keys, m_pWindow);
        pShortcut->setContext(Qt::WindowShortcut);
        const UINT nID = accel.cmd;
        // The high word 1 marks the accelerator: id 0x0102 is sent as 0x00010102. The id itself
        // must fit in the low 16 bits.
        connect(pShortcut, &QShortcut::activated, this,
                [this, nID] { m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(nID), 1)); });
    }
}

void CFrameCommands::UpdateCommand(UINT nID) {
    // GetAction makes a missing action, so an update may come before any menu or button has used
    // the id.
    CActionCmdUI state(nID, GetAction(nID));
    state.DoUpdate(m_pFrame, m_pFrame->m_bAutoMenuEnable);
}

void CFrameCommands::UpdateMenu(const QMenu* pMenu) {
    for (const QAction* pAction : pMenu->actions()) {
        if (!pAction->isSeparator()) UpdateCommand(pAction->data().toUInt());
    }
}
