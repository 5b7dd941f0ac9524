#include "shell/HelpTable.h"

// Each row: the control text (menu path and keys, or the mouse action), a
// colon, and what the command does. The blanks inside are part of the texts.
const wchar_t* const g_pszHelpRows[] = {
    L"File->New     Ctrl + N    :New Ball",
    L"File->Delete  Ctrl + D    :Delete Selected",
    L"File->Reset   Ctrl + R    :Remove All",
    L"File->Exit    Alt + F4    :Exit",
    L"Edit->Unselect All Ctrl + U :Unselect All",
    L"Edit->Free Balls  Ctrl + F :Balls Transparent",
    L"Edit->Glancing Balls Ctrl + G :Balls collide glancing",
    L"Edit->Bumping Balls Ctrl + B:Balls bumping elastic",
    L"View->XOR   Ctrl + X   :Set/Reset XOR Overlapping",
    L"View->Tool Bar      :Show/Hide Tool Bar",
    L"View->Status Bar      :Show/Hide Status Bar",
    L"Help->Help       F1:This Help",
    L"Help->About Caromix    :About Dialog",
    L"Mouse Left Button Down:Select/Unselect Ball if Touched; Otherwise-New Ball",
    L"",
};

namespace {

constexpr std::size_t kRowBuffer = 256;  // characters, the terminating zero included

void TrimTrailingBlanks(std::wstring& text) {
    while (!text.empty() && text.back() == L' ') text.pop_back();
}

struct RuleKey {
    const wchar_t* pszKey;
    HelpRule rule;
};

// Tested in this order; the first key found applies.
constexpr RuleKey kRuleKeys[] = {
    {L"Ctrl + N", HelpRule::NewBall},  {L"Ctrl + D", HelpRule::Delete},      {L"Ctrl + R", HelpRule::Reset},
    {L"Alt + F4", HelpRule::Exit},     {L"Ctrl + U", HelpRule::UnselectAll}, {L"Ctrl + F", HelpRule::Free},
    {L"Ctrl + G", HelpRule::Glancing}, {L"Ctrl + B", HelpRule::Bumping},     {L"Ctrl + X", HelpRule::Xor},
    {L"Tool Bar", HelpRule::ToolBar},  {L"About", HelpRule::About},
};

}  // namespace

HelpRow SplitHelpRow(const wchar_t* pszRow) {
    std::wstring row(pszRow);
    if (row.size() >= kRowBuffer) row.resize(kRowBuffer - 1);
    const std::size_t colon = row.find(L':');
    HelpRow split;
    split.control = row.substr(0, colon);
    if (colon != std::wstring::npos) split.action = row.substr(colon + 1);
    TrimTrailingBlanks(split.control);
    TrimTrailingBlanks(split.action);
    return split;
}

HelpRule FindHelpRule(const std::wstring& controlText) {
    for (const RuleKey& k : kRuleKeys) {
        // Only the first occurrence counts, and not at the very start.
        const std::size_t pos = controlText.find(k.pszKey);
        if (pos != std::wstring::npos && pos > 0) return k.rule;
    }
    return HelpRule::None;
}
