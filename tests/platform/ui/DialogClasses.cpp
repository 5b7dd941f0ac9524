/*
 * Supplies a resource module with two dialog templates and the dialog class that tests create from
 * them. The tables refer to one another: the module record leads to icons, dialogs and documents,
 * and both dialogs share one list of controls and one of links. When a dialog is created, the base
 * class binds the member controls through the data exchange, and only then is the list filled.
 * Commands and list notifications are afterwards appended to one trace, in order of arrival.
 */
#include "tests/platform/ui/DialogClasses.h"

#include "platform/ui/AfxRes.h"
#include "platform/ui/WinUser.h"

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// The four numbers are left, top, width and height in dialog units: the label at 10, 8 with 40 by
// 8 ends at 50, 16. The order matters, as the list is the first item with WS_TABSTOP and so gets
// the initial focus.
constexpr RES_DLGITEM kItems[] = {
    {WC_STATIC, L"&Label", IDC_TEST_LABEL, 10, 8, 40, 8, kChild | SS_LEFT},
    {WC_LISTVIEW, L"", IDC_TEST_LIST, 10, 20, 180, 64, kChild | WS_BORDER | WS_TABSTOP | LVS_REPORT},
    {WC_MFCLINK, L"Target", IDC_TEST_LINK, 10, 88, 60, 8, kChild | WS_TABSTOP},
    {WC_MFCLINK, kCaptionLink, IDC_TEST_CAPTION_LINK, 80, 88, 110, 8, kChild | WS_TABSTOP},
    {WC_BUTTON, L"OK", IDOK, 10, 100, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {WC_BUTTON, L"Cancel", IDCANCEL, 70, 100, 50, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON},
    {WC_BUTTON, L"Hidden", IDC_TEST_HIDDEN, 130, 100, 50, 14, WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON},
    {WC_STATIC, L"", IDC_TEST_ICON, 170, 4, 21, 20, kChild | SS_ICON, IDI_TEST},
};

constexpr RES_LINKINIT kLinks[] = {
    {IDC_TEST_LINK, kLinkAddress, kLinkPrefix, kLinkTooltip},
    {IDC_TEST_CAPTION_LINK, L"", L"", L""},
};

// A PNG file of 2 by 2 red pixels.
constexpr unsigned char kRedSquare[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x38, 0x21, 0x27, 0xf7, 0x1f, 0x84, 0x19, 0x60, 0x0c, 0x00, 0x47, 0x34, 0x08,
    0x0d, 0x66, 0xc8, 0x0e, 0xa9, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};
constexpr RES_ICONIMAGE kTestIconImages[] = {{2, 2, kRedSquare}};
constexpr RES_ICON kIcons[] = {{IDI_TEST, kTestIconImages}};

// The records differ only in identifier and point size, so any difference in pixels between the
// two dialogs comes from the font.
constexpr RES_DIALOG kDialogs[] = {
    {IDD_TEST, 0, 0, 200, 120, kStyle, L"Test Dialog", L"MS Shell Dlg", 8, 400, kItems, kLinks},
    {IDD_TEST_LARGE, 0, 0, 200, 120, kStyle, L"Test Dialog", L"MS Shell Dlg", 16, 400, kItems, kLinks},
};

constexpr RES_DOCUMENTS kDocuments{L"../share/doc/dialog-test", L"" CAROMIX_BINARY_DIR, kDocumentSourceTree};

}  // namespace

// The extern declaration in the header gives this const object external linkage; without it the
// object would be local to its source file.
const RESOURCE_MODULE g_resDialogTest{{}, {}, {}, {}, {}, kIcons, kDialogs, &kDocuments};

BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_TEST_LIST, &CTestDialog::OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_TEST_LIST, &CTestDialog::OnDblClk)
END_MESSAGE_MAP()

BOOL CTestDialog::OnInitDialog() {
    m_trace.push_back("init");
    // This must come before the first use of m_list, which has no control until the base class has
    // run the data exchange.
    const BOOL bResult = CDialog::OnInitDialog();
    m_list.InsertColumn(0, L"First", LVCFMT_LEFT, 60);
    m_list.InsertColumn(1, L"Second", LVCFMT_LEFT, 80);
    // Gives the rows "item 0" to "item 2", with "sub 0" to "sub 2" in the second column. Tests
    // rely on there being three.
    for (int i = 0; i < 3; ++i) {
        m_list.InsertItem(i, (L"item " + std::to_wstring(i)).c_str());
        m_list.SetItem(i, 1, LVIF_TEXT, (L"sub " + std::to_wstring(i)).c_str(), 0, 0, 0, 0);
    }
    return bResult;
}

void CTestDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDC_TEST_LIST, m_list);
}

void CTestDialog::OnOK() {
    // Recorded before the base class acts, so the entry is there by the time the dialog is hidden
    // or its modal loop ends.
    m_trace.push_back("ok");
    CDialog::OnOK();
}

void CTestDialog::OnCancel() {
    m_trace.push_back("cancel");
    CDialog::OnCancel();
}

void CTestDialog::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    // The notification's structure begins with its NMHDR, which is what makes the cast possible.
    const auto* pNM = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    m_trace.push_back("changed " + std::to_string(pNM->iItem) + ": " + std::to_string(pNM->uOldState) + " -> " +
                      std::to_string(pNM->uNewState));
    *pResult = 0;
}

void CTestDialog::OnDblClk(NMHDR* pNMHDR, LRESULT* pResult) {
    m_trace.push_back("dblclk " + std::to_string(reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR)->iItem));
    *pResult = 0;
}
