// CCommandLineInfo: the shell command that the program's arguments ask
// for. The framework offers every program the same arguments:
//   (none)            make a new document
//   FILE              open FILE (not an empty name)
//   -h, --help        print how to call the program, and end it
//   -v, --version     print the program's name and version, and end it
//   --display NAME    the X display to show the windows on
//   --platform NAME   the Qt platform plugin to use (both also as
//                     --display=NAME, --platform=NAME)
//   --                every argument after it is a file name
// Any other argument that starts with '-', or a second file name, is an
// error. The first argument that ends the program decides; later ones are
// not looked at. The toolkit sees no argument but the two that name its
// display and platform.
#pragma once

#include <string>
#include <vector>

#include "platform/WinDef.h"

class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, AppHelp, AppVersion, AppBadArguments, FileNothing = -1 };

    virtual ~CCommandLineInfo() = default;

    // One argument: a flag (pszParam without its first '-') or a file name.
    virtual void ParseParam(const wchar_t* pszParam, BOOL bFlag, BOOL bLast);

    // Whether the command is answered on the standard streams and ends the
    // program without a window.
    BOOL EndsWithoutWindow() const;

    // How to call the program named strProgram, for --help.
    static std::wstring GetUsage(const std::wstring& strProgram, const std::wstring& strAppName);

    ShellCommand m_nShellCommand = FileNew;
    std::wstring m_strFileName;
    // What is wrong with the arguments, for AppBadArguments.
    std::wstring m_strError;
    // The options for the toolkit, in Qt's spelling, each followed by its
    // value: "-display", ":1".
    std::vector<std::wstring> m_toolkitArgs;

private:
    // The toolkit option whose value the next argument is, or empty.
    std::wstring m_strPendingOption;
};
