#include "shell/DlgHelp.h"

#include "field/CaromixView.h"
#include "platform/ui/Icon.h"
#include "shell/CaromixApp.h"
#include "shell/HelpTable.h"
#include "shell/MainFrame.h"

IMPLEMENT_DYNAMIC(CDlgHelp, CViewHelpDlg)

BEGIN_MESSAGE_MAP(CDlgHelp, CViewHelpDlg)
    ON_COMMAND(IDOK, &CDlgHelp::OnRunSelected)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST_HELP, &CDlgHelp::OnItemChangedList)
    ON_NOTIFY(NM_DBLCLK, IDC_LIST_HELP, &CDlgHelp::OnDblClkList)
END_MESSAGE_MAP()

namespace {

// The columns: the control text is this wide, the action text takes the
// rest of the list but for this margin. Both are pixels of the template's
// 8-point dialog font on a 96-dpi screen, where 4 horizontal dialog units
// are 6 pixels; they grow with the dialog's actual font as its dialog units
// do, or a wider font would cut the shortcuts off.
constexpr int kControlColumnWidth = 120;
constexpr int kActionColumnMargin = 125;
constexpr int kTemplateBaseUnitX = 6;

// Between the list and the OK button, and below the OK button.
constexpr int kGapAboveOK = 3;
constexpr int kGapBelowOK = 10;

// The height of the toolbar's buttons area that the Tool Bar row gives back.
constexpr int kToolBarHeight = 20;

// The Tool Bar row. While the main frame's toolbar shows, the window that
// holds it (its dock bar) is hidden, never the frame itself, so that View >
// Toolbar can show it again; otherwise the toolbar only gets its height
// back and stays hidden.
void ToggleToolBar() {
    CWnd* pMainWnd = theApp.m_pMainWnd;
    if (pMainWnd == nullptr || !pMainWnd->IsKindOf(RUNTIME_CLASS(CMainFrame))) return;
    CToolBar& toolBar = static_cast<CMainFrame*>(pMainWnd)->m_ToolBar;
    if (toolBar.IsWindowVisible()) {
        CWnd* pHolder = toolBar.GetParent();
        if (pHolder != nullptr && pHolder != pMainWnd) pHolder->ShowWindow(SW_HIDE);
    } else {
        toolBar.SetHeight(kToolBarHeight);
    }
}

}  // namespace

CDlgHelp::CDlgHelp() : CViewHelpDlg(IDD, nullptr) { Create(IDD, nullptr); }

void CDlgHelp::DoDataExchange(CDataExchange* pDX) {
    CViewHelpDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDC_LIST_HELP, m_listHelp);
}

BOOL CDlgHelp::OnInitDialog() {
    CViewHelpDlg::OnInitDialog();
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(LoadIcon(AfxGetInstanceHandle(), IDR_MAINFRAME)));

    RECT rcList;
    m_listHelp.GetWindowRect(&rcList);
    const int nListWidth = rcList.right - rcList.left;
    m_listHelp.InsertColumn(0, L"Control", LVCFMT_LEFT, ScaleToFont(kControlColumnWidth));
    m_listHelp.InsertColumn(1, L"Action performed", LVCFMT_LEFT, nListWidth - ScaleToFont(kActionColumnMargin));
    m_listHelp.SetExtendedStyle(m_listHelp.GetExtendedStyle() | LVS_EX_GRIDLINES);

    for (int i = 0; g_pszHelpRows[i][0] != L'\0'; ++i) {
        const HelpRow row = SplitHelpRow(g_pszHelpRows[i]);
        m_listHelp.InsertItem(i, row.control.c_str());
        m_listHelp.SetItem(i, 1, LVIF_TEXT, row.action.c_str(), 0, 0, 0, 0);
    }
    ArrangeControls();
    return TRUE;  // the focus goes to the OK button
}

int CDlgHelp::ScaleToFont(int nPixels) const {
    RECT rcBase{0, 0, 4, 0};  // 4 horizontal units: the font's base unit
    MapDialogRect(&rcBase);
    return (nPixels * rcBase.right + kTemplateBaseUnitX / 2) / kTemplateBaseUnitX;
}

void CDlgHelp::ArrangeControls() {
    RECT rcList;
    m_listHelp.GetWindowRect(&rcList);
    ScreenToClient(&rcList);
    RECT rcItem{};  // stays empty without an item: a height of 0
    m_listHelp.GetItemRect(0, &rcItem, LVIR_BOUNDS);
    const int nItemHeight = rcItem.bottom - rcItem.top;
    // The items, and room for the headings and the border.
    m_listHelp.MoveWindow(rcList.left, rcList.top, rcList.right - rcList.left,
                          nItemHeight * (m_listHelp.GetItemCount() + 2));

    RECT rcOK;
    m_btnOK.GetWindowRect(&rcOK);
    ScreenToClient(&rcOK);
    m_listHelp.GetWindowRect(&rcList);
    ScreenToClient(&rcList);
    m_btnOK.MoveWindow(rcOK.left, rcList.bottom + kGapAboveOK, rcOK.right - rcOK.left, rcOK.bottom - rcOK.top);

    m_btnOK.GetWindowRect(&rcOK);
    RECT rcDialog;
    GetWindowRect(&rcDialog);
    MoveWindow(rcDialog.left, rcDialog.top, rcDialog.right - rcDialog.left, rcOK.bottom - rcDialog.top + kGapBelowOK);
}

void CDlgHelp::OnItemChangedList(NMHDR* pNMHDR, LRESULT* pResult) {
    m_nSelItem = reinterpret_cast<const NMLISTVIEW*>(pNMHDR)->iItem;
    m_btnOK.EnableWindow(m_nSelItem >= 0);
    *pResult = 0;
}

void CDlgHelp::OnDblClkList(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
    OnRunSelected();
    *pResult = 0;
}

void CDlgHelp::OnRunSelected() {
    if (m_nSelItem < 0 || m_pView == nullptr) return;
    CCaromixView* pView = m_pView;
    switch (FindHelpRule(m_listHelp.GetItemText(m_nSelItem, 0))) {
        case HelpRule::NewBall: pView->OnNewBall(); break;
        case HelpRule::Delete: pView->OnFileDelete(); break;
        case HelpRule::Reset: pView->OnFileReset(); break;
        // The view, and with it this dialog, is gone when this returns.
        case HelpRule::Exit: theApp.OnAppExit(); break;
        case HelpRule::UnselectAll: pView->OnEditUnselectAll(); break;
        // The switches are written here, as their commands would write them.
        case HelpRule::Free:
            pView->m_bBumping = FALSE;
            pView->m_bGlancing = FALSE;
            break;
        case HelpRule::Glancing: pView->m_bGlancing = !pView->m_bGlancing; break;
        case HelpRule::Bumping: pView->m_bBumping = !pView->m_bBumping; break;
        case HelpRule::Xor: pView->m_bXor = !pView->m_bXor; break;
        case HelpRule::ToolBar: ToggleToolBar(); break;
        case HelpRule::About: theApp.ShowAboutBox(); break;
        case HelpRule::None: break;
    }
}
