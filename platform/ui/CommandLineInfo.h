// CCommandLineInfo: the shell command that the program's arguments ask
// for. No argument makes a new document; a file name opens that file.
// Flags (arguments starting with '-') are the framework's; it knows none,
// so they are ignored.
#pragma once

#include <string>

#include "platform/WinDef.h"

class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FileNothing = -1 };

    virtual ~CCommandLineInfo() = default;

    // One argument; pszParam without the flag's '-'.
    virtual void ParseParam(const wchar_t* pszParam, BOOL bFlag, BOOL bLast);

    ShellCommand m_nShellCommand = FileNew;
    std::wstring m_strFileName;
};
