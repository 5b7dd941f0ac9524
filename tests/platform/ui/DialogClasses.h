// A dialog template with a control of each kind that the framework makes,
// in two font sizes, and a dialog class that records what reaches it, for
// tests of the framework's dialogs.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ResourceFormat.h"

constexpr UINT IDD_TEST = 50;        // 8 point
constexpr UINT IDD_TEST_LARGE = 51;  // the same at 16 point
constexpr UINT IDC_TEST_LABEL = 1010;
constexpr UINT IDC_TEST_LIST = 1011;
constexpr UINT IDC_TEST_LINK = 1012;          // its record names its target
constexpr UINT IDC_TEST_CAPTION_LINK = 1013;  // its caption is its target
constexpr UINT IDC_TEST_HIDDEN = 1014;        // a button without WS_VISIBLE
constexpr UINT IDC_TEST_ICON = 1015;          // shows icon IDI_TEST
constexpr UINT IDI_TEST = 128;                // a red square of 2 by 2 pixels

// The link with a record opens its prefix and its address, and shows its
// tooltip; the other opens its caption, a relative path, from the folder of
// the module's documents: the source tree, as the tests run in the build
// tree.
inline constexpr const wchar_t* kLinkPrefix = L"/nowhere/";
inline constexpr const wchar_t* kLinkAddress = L"target.txt";
inline constexpr const wchar_t* kLinkTooltip = L"Opens the target";
inline constexpr const wchar_t* kCaptionLink = L"notes/caption.txt";
inline constexpr const wchar_t* kDocumentSourceTree = L"/nowhere/source";

extern const RESOURCE_MODULE g_resDialogTest;

class CTestDialog : public CDialog {
public:
    explicit CTestDialog(UINT nIDTemplate = IDD_TEST) : CDialog(nIDTemplate) {}

    // What happened, in order: "init", "ok", "cancel", "changed 2: 0 -> 3"
    // (item: old state -> new state), "dblclk 1".
    std::vector<std::string> m_trace;
    CButton m_btnOK;
    CListCtrl m_list;

protected:
    DECLARE_MESSAGE_MAP()
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
};
