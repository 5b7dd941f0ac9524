// An update request for a command's Qt action: what the update rule sets
// shows at once in the menu item and the toolbar button of the action.
#pragma once

#include <QAction>
#include <QPointer>

#include "platform/ui/CmdUI.h"

class CActionCmdUI : public CCmdUI {
public:
    CActionCmdUI(UINT nID, QAction* pAction);

    void Enable(BOOL bOn = TRUE) override;
    // Only a checked item is checkable, so that an unchecked one shows no
    // empty box.
    void SetCheck(int nCheck = 1) override;

private:
    QPointer<QAction> m_pAction;
};
