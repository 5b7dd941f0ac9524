#include "platform/ui/CmdUI.h"

#include "platform/core/CmdTarget.h"

void CCmdUI::Enable(BOOL bOn) {
    m_bEnabled = bOn != FALSE;
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
    m_nCheck = nCheck;
    m_bCheckChanged = TRUE;
}

void CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
    m_bEnableChanged = FALSE;
    m_bCheckChanged = FALSE;
    // An update rule decides alone; an item that it leaves alone stays enabled.
    if (pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr)) return;
    if (bDisableIfNoHandler) {
        AFX_CMDHANDLERINFO info;
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
}
