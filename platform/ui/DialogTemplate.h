// Dialog templates as C++ data: what a resource script's DIALOGEX holds, in
// dialog units, which the framework converts with the metrics of the
// template's font (4 horizontal units are the font's average character
// width, 8 vertical units its height). Also the styles that the template's
// fields may hold.
//
// Everything here is constant data; spans refer to arrays of static
// storage duration.
#pragma once

#include <span>

#include "platform/WinDef.h"

// Window styles of dialog controls (the rest are in WinUser.h)
constexpr DWORD WS_TABSTOP = 0x00010000;

// Dialog styles
constexpr DWORD DS_FIXEDSYS = 0x0008;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;

// Push buttons: a default button is clicked by the Enter key.
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;

// Static controls
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_ICON = 0x0003;
constexpr DWORD SS_TYPEMASK = 0x001F;
constexpr DWORD SS_NOPREFIX = 0x0080;

// List views
constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_ALIGNLEFT = 0x0800;

// The id of a control that the program never addresses.
constexpr UINT IDC_STATIC = UINT(-1);

// The window classes that a template's controls may name.
#define WC_BUTTON L"Button"
#define WC_STATIC L"Static"
#define WC_LISTVIEW L"SysListView32"
#define WC_MFCLINK L"MfcLink"

// One control. A static icon (SS_ICON) shows the icon nImageID instead of
// a text.
struct RES_DLGITEM {
    const wchar_t* pszClass;
    const wchar_t* pszText;
    UINT nID;
    short x;
    short y;
    short cx;
    short cy;
    DWORD style;
    UINT nImageID = 0;
};

// The initialisation record of a link control: it opens pszUrlPrefix
// followed by pszUrl, or its own caption when pszUrl is empty, and shows
// pszTooltip (when not empty) while the pointer rests on it.
struct RES_LINKINIT {
    UINT nID;
    const wchar_t* pszUrl;
    const wchar_t* pszUrlPrefix;
    const wchar_t* pszTooltip;
};

// A dialog: position (from the owner's client area, or the screen without
// an owner) and size of its client area, caption, font, and its controls
// in tab order.
struct RES_DIALOG {
    UINT nID;
    short x;
    short y;
    short cx;
    short cy;
    DWORD style;
    const wchar_t* pszCaption;
    const wchar_t* pszFont;
    WORD nPointSize;
    WORD nWeight;
    std::span<const RES_DLGITEM> items;
    std::span<const RES_LINKINIT> links = {};
};
