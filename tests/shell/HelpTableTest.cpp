#include "shell/HelpTable.h"

#include <gtest/gtest.h>

namespace {

struct RowCase {
    const wchar_t* control;
    const wchar_t* action;
    HelpRule rule;
};

// The fourteen rows as the list shows them, and what running each one does.
const RowCase kRows[] = {
    {L"File->New     Ctrl + N", L"New Ball", HelpRule::NewBall},
    {L"File->Delete  Ctrl + D", L"Delete Selected", HelpRule::Delete},
    {L"File->Reset   Ctrl + R", L"Remove All", HelpRule::Reset},
    {L"File->Exit    Alt + F4", L"Exit", HelpRule::Exit},
    {L"Edit->Unselect All Ctrl + U", L"Unselect All", HelpRule::UnselectAll},
    {L"Edit->Free Balls  Ctrl + F", L"Balls Transparent", HelpRule::Free},
    {L"Edit->Glancing Balls Ctrl + G", L"Balls collide glancing", HelpRule::Glancing},
    {L"Edit->Bumping Balls Ctrl + B", L"Balls bumping elastic", HelpRule::Bumping},
    {L"View->XOR   Ctrl + X", L"Set/Reset XOR Overlapping", HelpRule::Xor},
    {L"View->Tool Bar", L"Show/Hide Tool Bar", HelpRule::ToolBar},
    {L"View->Status Bar", L"Show/Hide Status Bar", HelpRule::None},
    {L"Help->Help       F1", L"This Help", HelpRule::None},
    {L"Help->About Caromix", L"About Dialog", HelpRule::About},
    {L"Mouse Left Button Down", L"Select/Unselect Ball if Touched; Otherwise-New Ball", HelpRule::None},
};

TEST(HelpTableTest, RowsSplitIntoTheirColumnsAndRules) {
    int n = 0;
    while (g_pszHelpRows[n][0] != L'\0') ++n;
    ASSERT_EQ(n, 14);
    for (int i = 0; i < n; ++i) {
        const HelpRow row = SplitHelpRow(g_pszHelpRows[i]);
        EXPECT_EQ(row.control, kRows[i].control) << "row " << i;
        EXPECT_EQ(row.action, kRows[i].action) << "row " << i;
        EXPECT_EQ(FindHelpRule(row.control), kRows[i].rule) << "row " << i;
    }
}

TEST(HelpTableTest, SplittingEdgeCases) {
    struct Case {
        const wchar_t* row;
        const wchar_t* control;
        const wchar_t* action;
    };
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
