// CViewHelpDlg: the view's help dialog as the view sees it. The dialog
// itself belongs to the shell, above this layer, which installs
// CCaromixView::s_pfnCreateHelpDlg to make it.
#pragma once

#include "platform/ui/DialogEx.h"

class CCaromixView;

class CViewHelpDlg : public CDialogEx {
public:
    // The view whose commands and switches the rows act on, set by the view
    // right after it made the dialog. Not owned: the view owns the dialog.
    CCaromixView* m_pView = nullptr;

protected:
    using CDialogEx::CDialogEx;
};
