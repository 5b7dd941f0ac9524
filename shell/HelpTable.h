// The help dialog's rows and the rule that running each one applies.
#pragma once

#include <string>

// 14 rows, then an empty text that ends the table.
extern const wchar_t* const g_pszHelpRows[];

struct HelpRow {
    std::wstring control;  // up to the first colon, trailing blanks removed
    std::wstring action;   // after it, trailing blanks removed
};

// Splits a row as the list shows it: a row without a colon is all control
// text. Blanks inside and in front stay.
HelpRow SplitHelpRow(const wchar_t* pszRow);

enum class HelpRule { None, NewBall, Delete, Reset, Exit, UnselectAll, Free, Glancing, Bumping, Xor, ToolBar, About };

// The first rule whose key occurs in the control text at a position greater
// than 0 (case-sensitive); None when there is none.
HelpRule FindHelpRule(const std::wstring& controlText);
