// CDlgHelp: the modeless help dialog. Its list shows every command with
// its menu path and keys and what it does; OK, the Enter key or a double
// click runs the command of the row that the list last reported, and the
// dialog stays open. The view makes it, hidden; the Help command shows it;
// Esc or its close box hide it again, and it keeps its rows and its row.
//
// GUI thread only.
#pragma once

#include "field/ViewHelpDlg.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListCtrl.h"
#include "res/Resource.h"

class CDlgHelp : public CViewHelpDlg {
    DECLARE_DYNAMIC(CDlgHelp)
public:
    // Makes the window at once, hidden, with the list filled.
    CDlgHelp();

    enum { IDD = IDD_DLG_HELP };

    // Fits the list to its rows, the OK button below it and the dialog
    // around them.
    void ArrangeControls();
    // Runs the rule of row m_nSelItem; nothing while it is negative or while
    // the dialog has no view.
    void OnRunSelected();

    // The item named by the list's latest item-change notification,
    // whether it gained or lost its selection; -1 before the first.
    int m_nSelItem = -1;
    CButton m_btnOK;
    CListCtrl m_listHelp;

protected:
    DECLARE_MESSAGE_MAP()

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnItemChangedList(NMHDR* pNMHDR, LRESULT* pResult);
    // Runs the stored row, whichever item the pointer is on.
    void OnDblClkList(NMHDR* pNMHDR, LRESULT* pResult);

private:
    // Pixels meant for the template's font at 96 dpi, in the dialog's font.
    int ScaleToFont(int nPixels) const;
};
