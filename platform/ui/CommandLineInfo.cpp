/*
 * Turns the program's arguments, passed to ParseParam one at a time and in order, into a shell
 * command, a file name, an error text and options for the toolkit. One table drives both the
 * matching of flags and the usage text, so a new row reaches both. State carries over between
 * calls: a toolkit option given without its value waits for the next argument, and once a command
 * that ends the program is set, later calls change nothing.
 */
#include "platform/ui/CommandLineInfo.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Flag {
    const wchar_t* pszShort;  // as ParseParam gets them, without the first '-'; null: none
    const wchar_t* pszLong;
    const wchar_t* pszValue;  // the value that follows the flag; null: none
    CCommandLineInfo::ShellCommand command;
    const wchar_t* pszHelp;
};

// A row needs a short name or a value name, since GetUsage joins pszValue to the text whenever
// pszShort is null. The command of a row that takes a value is never read.
constexpr Flag kFlags[] = {
    {L"h", L"-help", nullptr, CCommandLineInfo::AppHelp, L"Displays this help."},
    {L"v", L"-version", nullptr, CCommandLineInfo::AppVersion, L"Displays version information."},
    {nullptr, L"-display", L"NAME", CCommandLineInfo::FileNothing, L"Shows the window on the X display NAME."},
    {nullptr, L"-platform", L"NAME", CCommandLineInfo::FileNothing, L"Uses the Qt platform plugin NAME."},
};

}  // namespace

BOOL CCommandLineInfo::EndsWithoutWindow() const {
    return m_nShellCommand == AppHelp || m_nShellCommand == AppVersion || m_nShellCommand == AppBadArguments;
}

void CCommandLineInfo::ParseParam(const wchar_t* pszParam, BOOL bFlag, BOOL bLast) {
    if (EndsWithoutWindow()) return;
    const std::wstring param = pszParam;
    // Tested before bFlag, so a value may itself start with '-'; the dash that the caller took off
    // is put back.
    if (!m_strPendingOption.empty()) {
        // Qt spells its options with one '-'.
        m_toolkitArgs.insert(m_toolkitArgs.end(), {m_strPendingOption, bFlag ? L"-" + param : param});
        m_strPendingOption.clear();
        return;
    }
    if (bFlag) {
        // A long option may carry its value after '=': --display=:1.
        const std::size_t nEquals = param.find(L'=');
        // Only long options can be joined: "--display=:1" arrives as "-display=:1", which splits
        // at index 8 into "-display" and ":1", while "-h=1" matches no row and ends as an unknown
        // option.
        const bool bJoined = param.starts_with(L'-') && nEquals != std::wstring::npos;
        const std::wstring name = bJoined ? param.substr(0, nEquals) : param;
        for (const Flag& flag : kFlags) {
            if ((flag.pszShort != nullptr && !bJoined && name == flag.pszShort) || name == flag.pszLong) {
                if (bJoined && flag.pszValue == nullptr) {
                    m_nShellCommand = AppBadArguments;
                    m_strError = L"Option '-" + name + L"' takes no value.";
                } else if (bJoined && nEquals + 1 < param.size()) {
                    m_toolkitArgs.insert(m_toolkitArgs.end(), {flag.pszLong, param.substr(nEquals + 1)});
                } else if (flag.pszValue == nullptr) {
                    m_nShellCommand = flag.command;
                } else if (bJoined || bLast) {
                    // Reached by "--display=" with nothing after the '=', or by "--display" as the
                    // last argument, where no later call could bring the value.
                    m_nShellCommand = AppBadArguments;
                    m_strError = L"Option '-" + name + L"' needs a value.";
                } else {
                    m_strPendingOption = flag.pszLong;
                }
                return;
            }
        }
        m_nShellCommand = AppBadArguments;
        m_strError = L"Unknown option '-" + param + L"'.";
        return;
    }
    // An empty name has to be refused before it is stored, because an empty m_strFileName means
    // below that no file has been given yet.
    if (param.empty()) {
        m_nShellCommand = AppBadArguments;
        m_strError = L"Unexpected argument '': an empty name is no file.";
        return;
    }
    if (!m_strFileName.empty()) {
        m_nShellCommand = AppBadArguments;
        m_strError = L"Unexpected argument '" + param + L"': only one file can be opened.";
        return;
    }
    m_strFileName = param;
    m_nShellCommand = FileOpen;
}

std::wstring CCommandLineInfo::GetUsage(const std::wstring& strProgram, const std::wstring& strAppName) {
    std::vector<std::pair<std::wstring, const wchar_t*>> rows;
    for (const Flag& flag : kFlags) {
        rows.emplace_back(flag.pszShort != nullptr ? std::wstring(L"  -") + flag.pszShort + L", -" + flag.pszLong
                                                   : std::wstring(L"  -") + flag.pszLong + L" " + flag.pszValue,
                          flag.pszHelp);
    }
    rows.emplace_back(L"  --", L"Ends the options: what follows is a file name.");
    rows.emplace_back(L"  file", L"The document to open.");
    // Every description starts in one column, two spaces past the longest name.
    std::size_t nColumn = 18;
    // "  --platform NAME" is the longest at 17 characters, which moves the column from 18 to 19.
    for (const auto& row : rows) nColumn = std::max(nColumn, row.first.size() + 2);

    std::wstring usage = L"Usage: " + strProgram + L" [options] [file]\n" + strAppName + L"\n\nOptions:\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The heading goes above the last two rows, so the two appended after the table must stay
        // last.
        if (i + 2 == rows.size()) usage += L"\nArguments:\n";
        std::wstring names = rows[i].first;
        names.resize(nColumn, L' ');
        usage += names + rows[i].second + L"\n";
    }
    return usage;
}
