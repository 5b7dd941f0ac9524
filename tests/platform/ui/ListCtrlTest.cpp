// The list control: columns, items and their texts, grid lines, item
// rectangles, several rows selected at once, and its notifications in the
// order of a list view.
#include <gtest/gtest.h>

#include <QTableView>

#include "tests/platform/ui/DialogFixture.h"

namespace {

// Shows the test dialog for each test and works on its list. Showing it already moves the focus
// and causes notifications, so the trace is cleared afterwards and holds only what the test itself
// does.
class ListTest : public DialogTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dlg.Create(IDD_TEST));
        ASSERT_TRUE(ShowActive(m_dlg));
        m_dlg.m_trace.clear();
    }

    QAbstractItemView* List() const { return ListOf(m_dlg.m_list); }
    // The centre of the row's first cell, in viewport coordinates as visualRect gives them; clicks
    // at this point must therefore go to the viewport and not to the list.
    QPoint RowCentre(int nRow) const { return List()->visualRect(List()->model()->index(nRow, 0)).center(); }
    // A point of the list's items area below its last row.
    QPoint BelowTheRows() const {
        // GetItemRect answers in the list's own coordinates, so the height 3 pixels under the last
        // row is mapped to the viewport before use. The list must have at least one item, or rc
        // stays unset.
        RECT rc;
        m_dlg.m_list.GetItemRect(m_dlg.m_list.GetItemCount() - 1, &rc, LVIR_BOUNDS);
        return QPoint(10, List()->viewport()->mapFrom(List(), QPoint(0, rc.bottom + 3)).y());
    }

    CTestDialog m_dlg;
};

TEST_F(ListTest, ItemsKeepTheTextOfEachColumn) {
    CListCtrl& list = m_dlg.m_list;
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(1, 0), L"item 1");
    EXPECT_EQ(list.GetItemText(1, 1), L"sub 1");
    EXPECT_EQ(list.GetColumnWidth(0), 60);
    EXPECT_EQ(list.GetColumnWidth(1), 80);
    // Inserting at 1 returns the new item's index and pushes the former item 1 to index 2, with
    // its sub-item text.
    EXPECT_EQ(list.InsertItem(1, L"new"), 1);
    EXPECT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetItemText(1, 0), L"new");
    EXPECT_EQ(list.GetItemText(1, 1), L"") << "a new item has no sub-item text yet";
    EXPECT_EQ(list.GetItemText(2, 1), L"sub 1") << "the items behind it move down";
    // Outside the items and columns there is nothing to read or set.
    EXPECT_EQ(list.GetItemText(4, 0), L"");
    // The list has columns 0 and 1, so column 2 is the first one outside; reading it gives an
    // empty text and setting it fails.
    EXPECT_EQ(list.GetItemText(0, 2), L"");
    EXPECT_FALSE(list.SetItem(0, 2, LVIF_TEXT, L"x", 0, 0, 0, 0));
    EXPECT_FALSE(list.SetItem(-1, 0, LVIF_TEXT, L"x", 0, 0, 0, 0));
    EXPECT_EQ(list.GetColumnWidth(2), 0);
}

TEST_F(ListTest, TheGridLinesStyleShowsTheGrid) {
    CListCtrl& list = m_dlg.m_list;
    const auto* pTable = static_cast<QTableView*>(List());
    EXPECT_EQ(list.GetExtendedStyle(), 0u);
    EXPECT_FALSE(pTable->showGrid());
    // SetExtendedStyle returns the style from before the call, hence 0 here, and the new bit shows
    // only in the next GetExtendedStyle.
    EXPECT_EQ(list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_GRIDLINES), 0u) << "the old style";
    EXPECT_EQ(list.GetExtendedStyle(), LVS_EX_GRIDLINES);
    EXPECT_TRUE(pTable->showGrid());
}

TEST_F(ListTest, ItemRectanglesSpanEveryColumnOneBelowTheOther) {
    CListCtrl& list = m_dlg.m_list;
    RECT first;
    ASSERT_TRUE(list.GetItemRect(0, &first, LVIR_BOUNDS));
    // The first row's height is the step for the others: row 2 must start at first.top + 2 *
    // nHeight, with the same left and right edges.
    const LONG nHeight = first.bottom - first.top;
    EXPECT_GT(nHeight, 0);
    EXPECT_EQ(first.right - first.left, list.GetColumnWidth(0) + list.GetColumnWidth(1));
    for (int i = 1; i < list.GetItemCount(); ++i) {
        RECT rc;
        ASSERT_TRUE(list.GetItemRect(i, &rc, LVIR_BOUNDS));
        EXPECT_EQ(rc, (RECT{first.left, first.top + i * nHeight, first.right, first.bottom + i * nHeight})) << i;
    }
    // An index one past the last item must fail and leave the caller's rectangle as it was.
    RECT untouched{1, 2, 3, 4};
    EXPECT_FALSE(list.GetItemRect(list.GetItemCount(), &untouched, LVIR_BOUNDS));
    EXPECT_EQ(untouched, (RECT{1, 2, 3, 4}));
}

// One click with the notifications it must cause, in order. The steps build on each other: each
// starts from the selection and focus the one before it left.
struct ClickStep {
    int nRow;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> notifications;
};

TEST_F(ListTest, ItemChangesComeAsAListViewSendsThemLosersFirst) {
    constexpr UINT S = LVIS_SELECTED;
    constexpr UINT F = LVIS_FOCUSED;
    // Builds the text the dialog traces for a change. With the Win32 values, focused 1 and
    // selected 2, changed(2, 0, S | F) gives "changed 2: 0 -> 3".
    const auto changed = [](int nItem, UINT nOld, UINT nNew) {
        return "changed " + std::to_string(nItem) + ": " + std::to_string(nOld) + " -> " + std::to_string(nNew);
    };
    // The list has had the focus since the dialog was shown, and with it
    // its first row.
    const ClickStep steps[] = {
        {2, Qt::NoModifier, {changed(0, F, 0), changed(2, 0, S | F)}},
        {0, Qt::NoModifier, {changed(2, S | F, 0), changed(0, 0, S | F)}},
        {1, Qt::ControlModifier, {changed(0, S | F, S), changed(1, 0, S | F)}},
        {1, Qt::ControlModifier, {changed(1, S | F, F)}},
        {2, Qt::ControlModifier, {changed(1, F, 0), changed(2, 0, S | F)}},
    };
    // The Ctrl clicks show that selection and focus are separate: the third step leaves row 0
    // selected without focus, the fourth deselects row 1 but keeps the focus there, and the fifth
    // moves the focus to row 2. That leaves row 0 selected, row 1 with neither and row 2 with
    // both.
    for (const ClickStep& step : steps) {
        m_dlg.m_trace.clear();
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, step.modifiers, RowCentre(step.nRow));
        EXPECT_EQ(m_dlg.m_trace, step.notifications) << "row " << step.nRow;
    }
    EXPECT_EQ(m_dlg.m_list.GetItemState(0, S | F), S) << "several rows at once";
    EXPECT_EQ(m_dlg.m_list.GetItemState(1, S | F), 0u);
    EXPECT_EQ(m_dlg.m_list.GetItemState(2, S | F), S | F);
}

TEST_F(ListTest, ADoubleClickAnywhereInTheItemsAreaIsReported) {
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(1));
    ASSERT_FALSE(m_dlg.m_trace.empty());
    // Only the last entry is compared, since the clicks may also change the selection and trace
    // that first. The check for an empty trace guards back().
    EXPECT_EQ(m_dlg.m_trace.back(), "dblclk 1");
    m_dlg.m_trace.clear();
    // In the empty area there is no item to name, so the notification carries -1.
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, BelowTheRows());
    ASSERT_FALSE(m_dlg.m_trace.empty());
    EXPECT_EQ(m_dlg.m_trace.back(), "dblclk -1");
}

}  // namespace
