// CDialogEx: a CDialog under the name that the program's own dialogs
// derive from; it adds nothing that they use.
#pragma once

#include "platform/ui/Dialog.h"

class CDialogEx : public CDialog {
    DECLARE_DYNAMIC(CDialogEx)
public:
    using CDialog::CDialog;
};
