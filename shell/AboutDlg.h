// CAboutDlg: the About box: the program's name, version and icon, its
// notices, and links to its licence and documentation. It has no handlers
// and no data of its own.
#pragma once

#include "platform/ui/Dialog.h"
#include "res/Resource.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    enum { IDD = IDD_ABOUTBOX };
};
