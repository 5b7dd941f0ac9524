/*
 * Implements the list control's calls on a CListView, a Qt table in which rows are items and
 * columns are subitems. Each method finds the widget anew through ListOf and returns its failure
 * value when there is none, so no pointer to it is kept here. Columns must be inserted before
 * items, and indexes are checked before the table is touched.
 */
#include "platform/ui/ListCtrl.h"

#include <QHeaderView>
#include <algorithm>

#include "platform/ui/qt/ListView.h"
#include "platform/ui/qt/NativeWindow.h"
#include "platform/ui/qt/QtText.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

// The cast gives null when the control's widget is not a CListView, which the callers treat like a
// missing window.
CListView* ListOf(const CListCtrl* pCtrl) { return dynamic_cast<CListView*>(CNativeWindow::WidgetOf(pCtrl)); }

// Null text becomes an empty text. The flags leave out Qt::ItemIsEditable, so the user cannot type
// into a cell.
QTableWidgetItem* NewItem(const wchar_t* lpszText) {
    auto* pItem = new QTableWidgetItem(ToQString(lpszText != nullptr ? lpszText : L""));
    pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return pItem;
}

bool HasCell(const CListView* pList, int nItem, int nSubItem) {
    return nItem >= 0 && nItem < pList->rowCount() && nSubItem >= 0 && nSubItem < pList->columnCount();
}

}  // namespace

int CListCtrl::InsertColumn(int nCol, const wchar_t* lpszColumnHeading, int nFormat, int nWidth) {
    CListView* pList = ListOf(this);
    if (pList == nullptr || nFormat != LVCFMT_LEFT) return -1;
    // An index out of range is moved to the nearest end: with 3 columns, 99 appends at 3 and -5
    // inserts at 0. Callers should therefore use the returned index.
    const int nIndex = std::clamp(nCol, 0, pList->columnCount());
    pList->insertColumn(nIndex);
    pList->setHorizontalHeaderItem(nIndex, NewItem(lpszColumnHeading));
    if (nWidth >= 0) pList->setColumnWidth(nIndex, nWidth);
    return nIndex;
}

int CListCtrl::GetColumnWidth(int nCol) const {
    const CListView* pList = ListOf(this);
    return pList != nullptr && nCol >= 0 && nCol < pList->columnCount() ? pList->columnWidth(nCol) : 0;
}

int CListCtrl::InsertItem(int nItem, const wchar_t* lpszItem) {
    CListView* pList = ListOf(this);
    // The text goes into column 0, so an item cannot be inserted before there is a column.
    if (pList == nullptr || pList->columnCount() == 0) return -1;
    const int nIndex = std::clamp(nItem, 0, pList->rowCount());
    pList->insertRow(nIndex);
    pList->setItem(nIndex, 0, NewItem(lpszItem));
    return nIndex;
}

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, const wchar_t* lpszItem, int /*nImage*/, UINT /*nState*/,
                        UINT /*nStateMask*/, LPARAM /*lParam*/) {
    CListView* pList = ListOf(this);
    if (pList == nullptr || !HasCell(pList, nItem, nSubItem)) return FALSE;
    // The table owns its items and deletes the one replaced here. Without LVIF_TEXT nothing
    // changes, yet the call succeeds for an existing cell.
    if ((nMask & LVIF_TEXT) != 0) pList->setItem(nItem, nSubItem, NewItem(lpszItem));
    return TRUE;
}

std::wstring CListCtrl::GetItemText(int nItem, int nSubItem) const {
    const CListView* pList = ListOf(this);
    if (pList == nullptr || !HasCell(pList, nItem, nSubItem)) return {};
    const QTableWidgetItem* pItem = pList->item(nItem, nSubItem);
    // InsertItem fills column 0 alone, so the other cells have no table item until SetItem gives
    // them one; they read as empty.
    return pItem != nullptr ? FromQString(pItem->text()) : std::wstring();
}

int CListCtrl::GetItemCount() const {
    const CListView* pList = ListOf(this);
    return pList != nullptr ? pList->rowCount() : 0;
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
    const CListView* pList = ListOf(this);
    if (pList == nullptr || nItem < 0 || nItem >= pList->rowCount()) return 0;
    return pList->StateOf(nItem) & nMask;
}

DWORD CListCtrl::GetExtendedStyle() const {
    const CListView* pList = ListOf(this);
    return pList != nullptr ? pList->GetExtendedStyle() : 0;
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
    CListView* pList = ListOf(this);
    if (pList == nullptr) return 0;
    const DWORD dwOld = pList->GetExtendedStyle();
    pList->SetExtendedStyle(dwNewStyle);
    return dwOld;
}

BOOL CListCtrl::GetItemRect(int nItem, RECT* lpRect, UINT nCode) const {
    const CListView* pList = ListOf(this);
    if (pList == nullptr || nCode != LVIR_BOUNDS || nItem < 0 || nItem >= pList->rowCount()) return FALSE;
    int nWidth = 0;
    for (int nCol = 0; nCol < pList->columnCount(); ++nCol) nWidth += pList->columnWidth(nCol);
    // Qt gives row and column positions relative to the viewport, which lies below the headings,
    // so its origin is added. With the viewport at (0, 25), widths 100 and 60, and a row 20 high
    // at position 40, the result is left 0, top 65, right 160, bottom 85. Scrolled sideways by 30,
    // left becomes -30 and right 130.
    const QPoint origin = pList->viewport()->pos();
    const int nLeft = origin.x() + (pList->columnCount() > 0 ? pList->columnViewportPosition(0) : 0);
    const int nTop = origin.y() + pList->rowViewportPosition(nItem);
    *lpRect = RECT{nLeft, nTop, nLeft + nWidth, nTop + pList->rowHeight(nItem)};
    return TRUE;
}
