// CListCtrl: a list view in report view: columns with headings, items with
// a text per column, an extended style (grid lines), and several rows
// selectable at once unless the style has LVS_SINGLESEL.
//
// It tells its parent, with WM_NOTIFY:
// - LVN_ITEMCHANGED (an NMLISTVIEW) for every item whose selected or
//   focused state changed: the items that lost a state first, then those
//   that gained one, each in index order;
// - NM_DBLCLK (an NMITEMACTIVATE) for a double click of the left button
//   anywhere in its items' area, with iItem -1 off the items.
//
// GUI thread only. Without a native list view every call fails: FALSE, -1,
// 0 or an empty text.
#pragma once

#include <string>

#include "platform/ui/Wnd.h"

// Extended styles
constexpr DWORD LVS_EX_GRIDLINES = 0x00000001;

// Column formats
constexpr int LVCFMT_LEFT = 0x0000;

// Item fields and states
constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_STATE = 0x0008;
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;

// GetItemRect: the whole item, every column.
constexpr UINT LVIR_BOUNDS = 0;

// Notification codes
constexpr UINT NM_DBLCLK = UINT(-3);          // NM_FIRST (0) - 3
constexpr UINT LVN_ITEMCHANGED = UINT(-101);  // LVN_FIRST (-100) - 1

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;  // NM_DBLCLK: where, in the list's client coordinates
    LPARAM lParam = 0;
};
using NMITEMACTIVATE = NMLISTVIEW;

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    // nWidth -1 keeps the default width. Returns the new column's index.
    int InsertColumn(int nCol, const wchar_t* lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1);
    int GetColumnWidth(int nCol) const;

    // Inserts an item with the text of column 0; returns its index.
    int InsertItem(int nItem, const wchar_t* lpszItem);
    // Sets the text of column nSubItem when nMask has LVIF_TEXT; the image,
    // state and parameter fields are not kept.
    BOOL SetItem(int nItem, int nSubItem, UINT nMask, const wchar_t* lpszItem, int nImage, UINT nState, UINT nStateMask,
                 LPARAM lParam);
    std::wstring GetItemText(int nItem, int nSubItem) const;
    int GetItemCount() const;
    // The item's LVIS_SELECTED and LVIS_FOCUSED bits, within nMask.
    UINT GetItemState(int nItem, UINT nMask) const;

    DWORD GetExtendedStyle() const;
    // Returns the old extended style.
    DWORD SetExtendedStyle(DWORD dwNewStyle);

    // The item's rectangle in the list's client coordinates; FALSE, with
    // lpRect untouched, when there is no such item.
    BOOL GetItemRect(int nItem, RECT* lpRect, UINT nCode) const;
};
