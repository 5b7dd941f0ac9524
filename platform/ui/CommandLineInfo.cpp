#include "platform/ui/CommandLineInfo.h"

namespace {

struct Flag {
    const wchar_t* pszShort;  // as ParseParam gets them, without the first '-'
    const wchar_t* pszLong;
    CCommandLineInfo::ShellCommand command;
    const wchar_t* pszHelp;
};

constexpr Flag kFlags[] = {
    {L"h", L"-help", CCommandLineInfo::AppHelp, L"Displays this help."},
    {L"v", L"-version", CCommandLineInfo::AppVersion, L"Displays version information."},
};

}  // namespace

void CCommandLineInfo::ParseParam(const wchar_t* pszParam, BOOL bFlag, BOOL /*bLast*/) {
    if (m_nShellCommand == AppHelp || m_nShellCommand == AppVersion || m_nShellCommand == AppBadArguments) return;
    const std::wstring param = pszParam;
    if (bFlag) {
        for (const Flag& flag : kFlags) {
            if (param == flag.pszShort || param == flag.pszLong) {
                m_nShellCommand = flag.command;
                return;
            }
        }
        m_nShellCommand = AppBadArguments;
        m_strError = L"Unknown option '-" + param + L"'.";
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
    std::wstring usage = L"Usage: " + strProgram + L" [options] [file]\n" + strAppName + L"\n\nOptions:\n";
    for (const Flag& flag : kFlags) {
        std::wstring names = std::wstring(L"  -") + flag.pszShort + L", -" + flag.pszLong;
        names.resize(18, L' ');
        usage += names + flag.pszHelp + L"\n";
    }
    return usage + L"\nArguments:\n  file            The document to open.\n";
}
