// CListView: the native window of a list control (CListCtrl), a table in
// report view whose rows are the items. It keeps the selected and focused
// state of every item as last reported and, after each change, sends the
// differences to the control's parent as LVN_ITEMCHANGED: the items that
// lost a state first, then the rest, each in index order. The changes of one
// mouse or key event count as one change, as they do in a list view. It
// also sends NM_DBLCLK for a left double click anywhere in its items' area.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QTableWidget>
#include <vector>

#include "platform/WinDef.h"

class CListView : public QTableWidget {
public:
    CListView(QWidget* pParent, DWORD dwStyle);

    DWORD GetExtendedStyle() const { return m_dwExStyle; }
    void SetExtendedStyle(DWORD dwExStyle);

    // LVIS_SELECTED and LVIS_FOCUSED as the table shows them now.
    UINT StateOf(int nRow) const;

protected:
    // The frame and the grid lines are drawn on whole device pixels, so
    // that they come out whole on every side at any scale factor.
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void DrawFrame();
    void DrawGridLines();
    // Runs one event's handling and reports its changes once, afterwards.
    template <class Handler>
    void AsOneChange(Handler handler);
    void ReportStateChanges();

    DWORD m_dwExStyle = 0;
    std::vector<UINT> m_reported;  // per row: the state last reported
    int m_nBatchDepth = 0;
};
