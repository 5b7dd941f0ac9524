#include "platform/ui/qt/ActionCmdUI.h"

CActionCmdUI::CActionCmdUI(UINT nID, QAction* pAction) : m_pAction(pAction) { m_nID = nID; }

void CActionCmdUI::Enable(BOOL bOn) {
    CCmdUI::Enable(bOn);
    if (m_pAction != nullptr) m_pAction->setEnabled(m_bEnabled != FALSE);
}

void CActionCmdUI::SetCheck(int nCheck) {
    CCmdUI::SetCheck(nCheck);
    if (m_pAction == nullptr) return;
    // A command whose rule sets its check is a toggle, checked or not.
    m_pAction->setCheckable(true);
    m_pAction->setChecked(nCheck != 0);
}
