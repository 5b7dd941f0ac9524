// CCmdUI: one update request for one command. The framework makes one for
// each menu item, toolbar button or accelerator that it is about to show or
// run, offers it along the command route, and applies what the handler set.
#pragma once

#include "platform/WinDef.h"

class CCmdTarget;

class CCmdUI {
public:
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 clear, 1 checked

    // Offers the request to pTarget's route. When no update rule answers
    // it and bDisableIfNoHandler is set, the command is enabled exactly when
    // a command handler exists along the route.
    void DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    UINT m_nID = 0;
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bCheckChanged = FALSE;
};
