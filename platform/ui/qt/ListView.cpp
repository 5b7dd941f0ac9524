/*
 * Builds a report list on QTableWidget and turns Qt's selection signals into per-row notifications
 * to the parent. The input handlers run Qt's own handling inside AsOneChange, which holds reports
 * back until the event is done; ReportStateChanges then compares StateOf for each row with
 * m_reported and sends the differences. Changes made by the program outside such an event are
 * reported as soon as Qt signals them. Painting is separate: event draws the frame, and paintEvent
 * adds the grid lines over the items.
 */
#include "platform/ui/qt/ListView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <utility>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/qt/ControlMessages.h"
#include "platform/ui/qt/DeviceFrame.h"
#include "platform/ui/qt/DevicePixels.h"
#include "platform/ui/qt/HeaderSectionStyle.h"

CListView::CListView(QWidget* pParent, DWORD dwStyle) : QTableWidget(pParent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode((dwStyle & LVS_SINGLESEL) != 0 ? QAbstractItemView::SingleSelection
                                                    : QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next control, as in a dialog.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(false);
    // The table leaves the grid's gaps between the cells; the lines in them
    // are drawn on whole device pixels (paintEvent).
    setGridStyle(Qt::NoPen);
    setCornerButtonEnabled(false);
    // Without a border the frame shape is NoFrame, which also makes event() leave the paint event
    // to Qt.
    if ((dwStyle & WS_BORDER) == 0) setFrameShape(QFrame::NoFrame);
    verticalHeader()->hide();
    // One line of text per item, as a list view has.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // setStyle does not take ownership of a style, so the header is made its parent and deletes
    // it.
    auto* pHeaderStyle = new CHeaderSectionStyle;
    pHeaderStyle->setParent(horizontalHeader());
    horizontalHeader()->setStyle(pHeaderStyle);

    // Keeps m_reported in step with the rows: inserting rows 1 to 2 puts two zeros at index 1 and
    // moves the later states up by two. Without this, states would be compared with those of other
    // rows.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        m_reported.insert(m_reported.begin() + first, std::size_t(last - first + 1), 0);
    });
    // Both signals are needed, since the current row can move while the selection stays as it is,
    // as with Ctrl and an arrow key.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ReportStateChanges(); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ReportStateChanges(); });
}

void CListView::SetExtendedStyle(DWORD dwExStyle) {
    m_dwExStyle = dwExStyle;
    setShowGrid((dwExStyle & LVS_EX_GRIDLINES) != 0);
}

bool CListView::event(QEvent* pEvent) {
    // A paint event that arrives here is for the frame around the items. The viewport's own paint
    // events reach paintEvent by another way, so returning true replaces only Qt's drawing of the
    // frame.
    if (pEvent->type() != QEvent::Paint || frameShape() == QFrame::NoFrame) return QTableWidget::event(pEvent);
    DrawFrame();
    return true;
}

void CListView::DrawFrame() {
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    // What lies between the line and the items, which Qt places on
    // fractions of a device pixel, is the items' background.
    DrawDeviceFrame(painter, *this, option, palette().base());
}

void CListView::paintEvent(QPaintEvent* pEvent) {
    QTableWidget::paintEvent(pEvent);
    if (showGrid()) DrawGridLines();
}

// The lines where the table leaves them, below each row and right of each
// column, as far as the items reach.
void CListView::DrawGridLines() {
    // The edges below are taken from the last row and column, which an empty table does not have.
    if (rowCount() == 0 || columnCount() == 0) return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor color = QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const int nRight = columnViewportPosition(columnCount() - 1) + columnWidth(columnCount() - 1);
    const int nBottom = rowViewportPosition(rowCount() - 1) + rowHeight(rowCount() - 1);
    QPainter painter(viewport());
    std::vector<QRect> lines;
    for (int nRow = 0; nRow < rowCount(); ++nRow) {
        // The line takes the last pixel row of the item: one at 20 with a height of 18 has its
        // line at y = 37. Viewport positions already include the scrolling.
        const int y = rowViewportPosition(nRow) + rowHeight(nRow) - 1;
        lines.push_back(DeviceLine(painter, QRectF(0, y, nRight, 1)));
    }
    for (int nColumn = 0; nColumn < columnCount(); ++nColumn) {
        if (isColumnHidden(nColumn)) continue;
        const int x = columnViewportPosition(nColumn) + columnWidth(nColumn) - 1;
        lines.push_back(DeviceLine(painter, QRectF(x, 0, 1, nBottom)));
    }
    // The loops above work in logical coordinates, so they must be finished before the painter
    // goes over to device pixels for the fills.
    const CDevicePixelScope devicePixels(painter);
    for (const QRect& line : lines) painter.fillRect(line, color);
}

UINT CListView::StateOf(int nRow) const {
    UINT state = 0;
    if (selectionModel()->isRowSelected(nRow, QModelIndex())) state |= LVIS_SELECTED;
    if (currentIndex().isValid() && currentIndex().row() == nRow) state |= LVIS_FOCUSED;
    return state;
}

// The depth is a count and not a flag because handlers can nest: Qt's double click handling may
// call mousePressEvent itself. The inner call then finds the depth still at 1 and reports nothing,
// and the outer one reports everything once.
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
    // The state changes of the click are reported before NM_DBLCLK goes out, so the parent hears
    // of the new selection first.
    AsOneChange([&] { QTableWidget::mouseDoubleClickEvent(pEvent); });
    if (pEvent->button() != Qt::LeftButton) return;
    const QPoint at = pEvent->position().toPoint();
    NMITEMACTIVATE nm;
    nm.hdr.code = NM_DBLCLK;
    // rowAt gives -1 below the last row; the notification is sent all the same, so the parent has
    // to expect that index.
    nm.iItem = rowAt(at.y());
    // The event's position counts from the viewport's corner, while ptAction counts from the
    // list's own, which includes the frame and the header.
    const QPoint inList = viewport()->mapTo(this, at);
    nm.ptAction = POINT{inList.x(), inList.y()};
    SendNotifyToParent(this, nm.hdr);
}

// Works in two passes: it first compares all rows and stores their new states, then sends. As
// m_reported is up to date before the first notification, a parent that changes the selection
// while handling one starts a nested report holding only its own changes.
void CListView::ReportStateChanges() {
    if (m_nBatchDepth > 0) return;
    std::vector<NMLISTVIEW> lost;
    std::vector<NMLISTVIEW> gained;
    for (int nRow = 0; nRow < int(m_reported.size()); ++nRow) {
        const UINT newState = StateOf(nRow);
        const UINT oldState = std::exchange(m_reported[std::size_t(nRow)], newState);
        // When selection and focus move from row 2 to row 5, row 2 goes from both bits to 0 and is
        // put in lost, and row 5 goes from 0 to both and is put in gained. A row that loses one
        // bit and gains the other counts as lost.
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
