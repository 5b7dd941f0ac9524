#include "platform/ui/qt/ListView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <utility>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/qt/ControlMessages.h"

CListView::CListView(QWidget* pParent, DWORD dwStyle) : QTableWidget(pParent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode((dwStyle & LVS_SINGLESEL) != 0 ? QAbstractItemView::SingleSelection
                                                    : QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next control, as in a dialog.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    if ((dwStyle & WS_BORDER) == 0) setFrameShape(QFrame::NoFrame);
    verticalHeader()->hide();
    // One line of text per item, as a list view has.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        m_reported.insert(m_reported.begin() + first, std::size_t(last - first + 1), 0);
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ReportStateChanges(); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ReportStateChanges(); });
}

void CListView::SetExtendedStyle(DWORD dwExStyle) {
    m_dwExStyle = dwExStyle;
    setShowGrid((dwExStyle & LVS_EX_GRIDLINES) != 0);
}

UINT CListView::StateOf(int nRow) const {
    UINT state = 0;
    if (selectionModel()->isRowSelected(nRow, QModelIndex())) state |= LVIS_SELECTED;
    if (currentIndex().isValid() && currentIndex().row() == nRow) state |= LVIS_FOCUSED;
    return state;
}

template <class Handler>
void CListView::AsOneChange(Handler handler) {
    ++m_nBatchDepth;
    handler();
    --m_nBatchDepth;
    ReportStateChanges();
}

void CListView::mousePressEvent(QMouseEvent* pEvent) {
    AsOneChange([&] { QTableWidget::mousePressEvent(pEvent); });
}

void CListView::mouseMoveEvent(QMouseEvent* pEvent) {
    AsOneChange([&] { QTableWidget::mouseMoveEvent(pEvent); });
}

void CListView::mouseReleaseEvent(QMouseEvent* pEvent) {
    AsOneChange([&] { QTableWidget::mouseReleaseEvent(pEvent); });
}

void CListView::keyPressEvent(QKeyEvent* pEvent) {
    AsOneChange([&] { QTableWidget::keyPressEvent(pEvent); });
}

void CListView::mouseDoubleClickEvent(QMouseEvent* pEvent) {
    AsOneChange([&] { QTableWidget::mouseDoubleClickEvent(pEvent); });
    if (pEvent->button() != Qt::LeftButton) return;
    const QPoint at = pEvent->position().toPoint();
    NMITEMACTIVATE nm;
    nm.hdr.code = NM_DBLCLK;
    nm.iItem = rowAt(at.y());
    const QPoint inList = viewport()->mapTo(this, at);
    nm.ptAction = POINT{inList.x(), inList.y()};
    SendNotifyToParent(this, nm.hdr);
}

void CListView::ReportStateChanges() {
    if (m_nBatchDepth > 0) return;
    std::vector<NMLISTVIEW> lost;
    std::vector<NMLISTVIEW> gained;
    for (int nRow = 0; nRow < int(m_reported.size()); ++nRow) {
        const UINT newState = StateOf(nRow);
        const UINT oldState = std::exchange(m_reported[std::size_t(nRow)], newState);
        if (newState == oldState) continue;
        NMLISTVIEW nm;
        nm.hdr.code = LVN_ITEMCHANGED;
        nm.iItem = nRow;
        nm.uNewState = newState;
        nm.uOldState = oldState;
        nm.uChanged = LVIF_STATE;
        ((oldState & ~newState) != 0 ? lost : gained).push_back(nm);
    }
    // The parent may act on each one; the list is taken as it was.
    for (NMLISTVIEW& nm : lost) SendNotifyToParent(this, nm.hdr);
    for (NMLISTVIEW& nm : gained) SendNotifyToParent(this, nm.hdr);
}
