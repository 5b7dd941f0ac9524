// Dialog data exchange: a dialog's DoDataExchange lists its members and
// the controls they go with; UpdateData runs it in one direction.
#pragma once

#include "platform/WinDef.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;  // TRUE: from the controls to the members
    CWnd* m_pDlgWnd;
};

// Binds rControl to the dialog's control nIDC the first time: from then on
// the control's messages go to rControl, and its calls act on the control.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
