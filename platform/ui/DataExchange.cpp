/*
 * Moves a control's window into a dialog member; later exchanges find m_hWnd set and return.
 */
#include "platform/ui/DataExchange.h"

#include "platform/ui/Wnd.h"

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd != nullptr) return;
    const CWnd* pItem = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    if (pItem != nullptr) rControl.SubclassWindow(pItem->m_hWnd);
}
