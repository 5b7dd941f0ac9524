// Dialog templates: the About box (IDD_ABOUTBOX) with the records of its
// links, and the help dialog (IDD_DLG_HELP). Places and sizes in dialog
// units.
#include "platform/ui/WinUser.h"
#include "res/CaromixResources.h"
#include "res/Resource.h"

namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

constexpr RES_DLGITEM kAboutItems[] = {
    {WC_STATIC, L"", IDC_STATIC, 14, 14, 21, 20, kChild | SS_ICON, IDR_MAINFRAME},
    {WC_STATIC, L"Caromix, Version 1.0", IDC_STATIC, 42, 14, 114, 8, kChild | SS_LEFT | SS_NOPREFIX},
    {WC_STATIC, L"(c) 2026 The Caromix developers", IDC_STATIC, 42, 26, 114, 8, kChild | SS_LEFT},
    {WC_BUTTON, L"OK", IDOK, 92, 159, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {WC_STATIC, L"Free software under the MIT License.", IDC_STATIC, 21, 94, 131, 17, kChild | SS_CENTER},
    {WC_STATIC, L"Read me:", IDC_STATIC, 60, 118, 62, 10, kChild | SS_LEFT},
    // Its caption is its target. Relative targets are found in the folder
    // of the program's documents.
    {WC_MFCLINK, L"README.md", IDC_LINK_SITE, 14, 126, 132, 11, kChild | WS_TABSTOP},
    {WC_STATIC, L"Licence:", IDC_STATIC, 60, 145, 28, 10, kChild | SS_LEFT},
    {WC_MFCLINK, L"MIT", IDC_LINK_LICENCE, 88, 142, 22, 14, kChild | WS_TABSTOP},
    {WC_MFCLINK, L"How the threads share the field: docs/ARCHITECTURE.md", IDC_LINK_PUBLICATION, 7, 64, 193, 14,
     kChild | WS_TABSTOP},
    {WC_STATIC, L"The idea: every ball on a thread of its own", IDC_STATIC, 17, 53, 157, 10, kChild | SS_LEFT},
};

constexpr RES_LINKINIT kAboutLinks[] = {
    {IDC_LINK_PUBLICATION, L"docs/ARCHITECTURE.md", L"", L""},
    {IDC_LINK_SITE, L"", L"", L""},
    {IDC_LINK_LICENCE, L"LICENSE", L"", L""},
};

constexpr RES_DLGITEM kHelpItems[] = {
    {WC_BUTTON, L"\u041E\u041A", IDOK, 80, 169, 50, 14,
     kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},                                         // "OK" in Cyrillic letters
    {WC_BUTTON, L"\u041E\u0442\u043C\u0435\u043D\u0430", IDCANCEL, 186, 169, 50, 14,  // "Cancel" in Russian, hidden
     WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON},
    {WC_STATIC, L"Caromix Demo Help", IDC_STATIC_TITLE, 49, 9, 165, 14, kChild | SS_LEFT},
    {WC_STATIC, L"", IDC_STATIC, 17, 9, 21, 20, kChild | SS_ICON, IDR_MAINFRAME},
    {WC_LISTVIEW, L"", IDC_LIST_HELP, 14, 33, 310, 133,
     kChild | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_ALIGNLEFT},
};

constexpr RES_DIALOG kDialogs[] = {
    {IDD_ABOUTBOX, 0, 0, 207, 180, kDialogStyle, L"About Caromix", L"MS Shell Dlg", 8, 400, kAboutItems, kAboutLinks},
    // Below the owner's menu bar and toolbar, so that the Tool Bar row shows its effect.
    {IDD_DLG_HELP, 10, 40, 331, 190, kDialogStyle, L"Help Dialog", L"MS Shell Dlg", 8, 400, kHelpItems},
};

}  // namespace

constinit const std::span<const RES_DIALOG> g_resDialogs{kDialogs};
