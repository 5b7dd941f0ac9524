// CDialog: a window made from a dialog template, with the controls that
// the template lists. It stays above its owner: the parent window given,
// or else the application's main window.
// - Modeless, with Create: the window exists hidden, and OnInitDialog has
//   run before Create returns. ShowWindow shows it.
// - Modal, with DoModal: shown centred on its owner, which takes no input
//   meanwhile, while the GUI thread's other messages (timers, paints) go
//   on. DoModal returns once EndDialog has been called, and the window is
//   gone then.
// The default button and the Enter key give the IDOK command, the Esc key
// and the close box IDCANCEL; by default both end the dialog, which hides
// a modeless dialog's window and ends a modal one's loop.
//
// GUI thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/DataExchange.h"
#include "platform/ui/Wnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // FALSE when there is no such template or the window exists already.
    using CWnd::Create;  // the window-class form stays callable
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // The result given to EndDialog; -1 when the dialog cannot be made.
    INT_PTR DoModal();
    void EndDialog(int nResult);

    // Runs DoDataExchange: with bSaveAndValidate from the controls to the
    // members, otherwise the other way.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Converts the rectangle from dialog units to pixels with the metrics of
    // the dialog's font, as its template's controls were placed; unchanged
    // while there is no window.
    void MapDialogRect(RECT* lpRect) const;

protected:
    DECLARE_MESSAGE_MAP()

    // The window and its controls exist. The base moves the data to the
    // controls. TRUE lets the focus go to the first tab-stop control.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Saves the data, then ends the dialog with IDOK.
    virtual void OnOK();
    // Ends the dialog with IDCANCEL.
    virtual void OnCancel();

    // WM_INITDIALOG runs OnInitDialog, WM_CLOSE gives IDCANCEL, WM_SETICON
    // sets the caption's icon.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FocusFirstTabStop();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    // The window objects of the controls; DDX_Control takes a control
    // over into a member of the dialog.
    std::vector<std::unique_ptr<CWnd>> m_items;
};
