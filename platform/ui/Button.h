// CButton: a push button of a dialog. A click, or the Enter key for the
// dialog's default button, sends the dialog WM_COMMAND with the button's id
// (BN_CLICKED); a disabled button sends nothing.
#pragma once

#include "platform/ui/Wnd.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
};
