// The help dialog's fourteen rows as its list shows them, and the rule
// that running each one applies.
#pragma once

#include "shell/HelpTable.h"

// Pairs the two column texts of a help row with the rule that the control text alone must select.
// Tests read the table by position beside g_pszHelpRows, so a row added, removed or moved in one
// needs the same change in the other.
struct ExpectedHelpRow {
    const wchar_t* control;
    const wchar_t* action;
    // None marks a row whose control text selects no rule, such as the mouse row.
    HelpRule rule;
};

// Texts carry no blanks at the end, because splitting trims them.
inline constexpr ExpectedHelpRow kHelpRows[] = {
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
