/*
 * Checks the help table in two steps, as the code under test uses it: SplitHelpRow cuts a row into
 * control and action, then FindHelpRule looks for a rule in the control text. The real rows are
 * compared with kHelpRows, and made-up rows cover the edges of both steps.
 */
#include "shell/HelpTable.h"

#include <gtest/gtest.h>

#include "tests/shell/ExpectedHelpRows.h"

namespace {

TEST(HelpTableTest, RowsSplitIntoTheirColumnsAndRules) {
    // An empty string ends the table.
    int n = 0;
    while (g_pszHelpRows[n][0] != L'\0') ++n;
    // Fatal, because the loop below indexes kHelpRows up to n.
    ASSERT_EQ(n, 14);
    for (int i = 0; i < n; ++i) {
        const HelpRow row = SplitHelpRow(g_pszHelpRows[i]);
        EXPECT_EQ(row.control, kHelpRows[i].control) << "row " << i;
        EXPECT_EQ(row.action, kHelpRows[i].action) << "row " << i;
        EXPECT_EQ(FindHelpRule(row.control), kHelpRows[i].rule) << "row " << i;
    }
}

TEST(HelpTableTest, SplittingEdgeCases) {
    struct Case {
        const wchar_t* row;
        const wchar_t* control;
        const wchar_t* action;
    };
    // The first colon splits: "  lead : a:b  " gives "  lead" and " a:b", so leading blanks and
    // later colons stay.
    for (const Case& c : {Case{L"no colon here  ", L"no colon here", L""}, Case{L"ends:", L"ends", L""},
                          Case{L"  lead : a:b  ", L"  lead", L" a:b"}, Case{L"", L"", L""}}) {
        const HelpRow row = SplitHelpRow(c.row);
        EXPECT_EQ(row.control, c.control) << c.row;
        EXPECT_EQ(row.action, c.action) << c.row;
    }
}

TEST(HelpTableTest, AKeyCountsOnlyAfterTheStart) {
    EXPECT_EQ(FindHelpRule(L"Ctrl + N"), HelpRule::None);
    EXPECT_EQ(FindHelpRule(L"About About"), HelpRule::None) << "only the first occurrence is looked at";
    EXPECT_EQ(FindHelpRule(L"x Ctrl + n"), HelpRule::None) << "case-sensitive";
    EXPECT_EQ(FindHelpRule(L"x Ctrl + X Ctrl + N"), HelpRule::NewBall) << "rules are tried in their order";
}

}  // namespace
