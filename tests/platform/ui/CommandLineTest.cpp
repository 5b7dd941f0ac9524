// The command line that the framework offers every program: a new
// document, a file, --help and --version, and errors.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "tests/platform/ui/FrameworkFixture.h"

namespace {

using Cmd = CCommandLineInfo::ShellCommand;

// One command line and what CCommandLineInfo must hold once it has been parsed. The rows are
// aggregates, so a row may stop after culprit: toolkitArgs is then empty, and bError is worked out
// from the row itself.
struct ParseCase {
    std::vector<std::wstring> args;
    Cmd command;
    std::wstring file;                           // m_strFileName afterwards
    std::wstring culprit;                        // what the error must name
    // The toolkit's form has one hyphen and keeps name and value as two entries, so both
    // "--display :1" and "--display=:1" give {"-display", ":1"}.
    std::vector<std::wstring> toolkitArgs = {};  // what Qt is given, in its spelling
    // The initialiser reads command and culprit, which must therefore be declared before it. An
    // error is expected if the row names a culprit or its command is AppBadArguments.
    bool bError = !culprit.empty() || command == CCommandLineInfo::AppBadArguments;
};

// Several rows differ in one respect only. "--help" asks for the help, but after "--" it is a file
// name; "--version --bogus" gives the version, but "--bogus --help" gives the error. A file read
// before the deciding argument is kept: "a.txt b.txt" leaves a.txt as the file and blames b.txt.
const ParseCase kParseCases[] = {
    {{}, CCommandLineInfo::FileNew, L"", L""},
    {{L"notes.txt"}, CCommandLineInfo::FileOpen, L"notes.txt", L""},
    {{L"-"}, CCommandLineInfo::FileOpen, L"-", L""},
    {{L"--", L"--help"}, CCommandLineInfo::FileOpen, L"--help", L""},
    {{L"--help"}, CCommandLineInfo::AppHelp, L"", L""},
    {{L"-h"}, CCommandLineInfo::AppHelp, L"", L""},
    {{L"--version"}, CCommandLineInfo::AppVersion, L"", L""},
    {{L"-v"}, CCommandLineInfo::AppVersion, L"", L""},
    {{L"notes.txt", L"--version"}, CCommandLineInfo::AppVersion, L"notes.txt", L""},
    {{L"--version", L"--bogus"}, CCommandLineInfo::AppVersion, L"", L""},  // the first that ends the program decides
    {{L"--bogus"}, CCommandLineInfo::AppBadArguments, L"", L"--bogus"},
    {{L"-x"}, CCommandLineInfo::AppBadArguments, L"", L"-x"},
    {{L"-help"}, CCommandLineInfo::AppBadArguments, L"", L"-help"},
    {{L"--bogus", L"--help"}, CCommandLineInfo::AppBadArguments, L"", L"--bogus"},
    {{L"a.txt", L"b.txt"}, CCommandLineInfo::AppBadArguments, L"a.txt", L"b.txt"},
    {{L""}, CCommandLineInfo::AppBadArguments, L"", L""},
    {{L"-reverse"}, CCommandLineInfo::AppBadArguments, L"", L"-reverse"},
    {{L"--", L"-reverse"}, CCommandLineInfo::FileOpen, L"-reverse", L""},
    {{L"--display"}, CCommandLineInfo::AppBadArguments, L"", L"--display"},
    {{L"--display", L":1", L"x.txt"}, CCommandLineInfo::FileOpen, L"x.txt", L"", {L"-display", L":1"}},
    {{L"--platform", L"offscreen", L"--display", L":2"},
     CCommandLineInfo::FileNew,
     L"",
     L"",
     {L"-platform", L"offscreen", L"-display", L":2"}},
    {{L"-display", L":1"}, CCommandLineInfo::AppBadArguments, L"", L"-display"},  // Qt's spelling is not ours
    {{L"--display=:1", L"x.txt"}, CCommandLineInfo::FileOpen, L"x.txt", L"", {L"-display", L":1"}},
    {{L"--platform=offscreen", L"--display=:2"},
     CCommandLineInfo::FileNew,
     L"",
     L"",
     {L"-platform", L"offscreen", L"-display", L":2"}},
    {{L"--display=", L"x.txt"}, CCommandLineInfo::AppBadArguments, L"", L"--display"},
    {{L"--display=a=b"}, CCommandLineInfo::FileNew, L"", L"", {L"-display", L"a=b"}},
    {{L"--help=yes"}, CCommandLineInfo::AppBadArguments, L"", L"--help"},
    {{L"-h=yes"}, CCommandLineInfo::AppBadArguments, L"", L"-h=yes"},
    {{L"--bogus=1"}, CCommandLineInfo::AppBadArguments, L"", L"--bogus=1"},
    {{L"-display=:1"}, CCommandLineInfo::AppBadArguments, L"", L"-display=:1"},
    {{L"--", L"--display", L":1"}, CCommandLineInfo::AppBadArguments, L"--display", L":1"},
};

// Makes the text that tells which row failed. A blank goes before each argument and nothing is
// quoted, so {"a.txt", "b.txt"} gives " a.txt b.txt".
std::string Join(const std::vector<std::wstring>& args) {
    std::string joined;
    for (const std::wstring& arg : args) joined += " " + QString::fromStdWString(arg).toStdString();
    return joined;
}

// Only the parsing is tested: ProcessShellCommand is not called, and the test creates none of the
// files that the table names.
TEST_F(FrameworkTest, ArgumentsBecomeOneShellCommand) {
    for (const ParseCase& c : kParseCases) {
        m_pApp->SetCommandLine(c.args);
        // A fresh object for each row, so that no file name, toolkit argument or error of the row
        // before can be mistaken for a result of this one.
        CCommandLineInfo cmdInfo;
        m_pApp->ParseCommandLine(cmdInfo);
        EXPECT_EQ(cmdInfo.m_nShellCommand, c.command) << Join(c.args);
        EXPECT_EQ(cmdInfo.m_strFileName, c.file) << Join(c.args);
        // The order counts too: "--platform offscreen --display :2" must give its four entries in
        // the order in which they were typed.
        EXPECT_EQ(cmdInfo.m_toolkitArgs, c.toolkitArgs) << Join(c.args);
        if (!c.bError) {
            EXPECT_TRUE(cmdInfo.m_strError.empty()) << Join(c.args);
        } else {
            // The quotes are part of the search, so the argument must be named exactly. For
            // "--help=yes" the text has to contain '--help' with the closing quote right after the
            // name; '--help=yes' would not match.
            EXPECT_NE(cmdInfo.m_strError.find(L"'" + c.culprit + L"'"), std::wstring::npos) << Join(c.args);
        }
    }
}

// A command line that ends the program instead of opening a window, with the stream that carries
// the answer and the kind of exit code.
struct RunCase {
    std::vector<std::wstring> args;
    bool bToStdout;  // where the answer goes: the standard output, or else the standard error
    bool bExitsWithZero;
};

const RunCase kEndingCases[] = {
    {{L"--help"}, true, true},
    {{L"--version"}, true, true},
    {{L"--bogus"}, false, false},
    {{L"a.txt", L"b.txt"}, false, false},
};

TEST_F(FrameworkTest, HelpVersionAndErrorsAnswerAndEndWithoutAWindow) {
    // With a template registered the program has what it needs to make a window, so a missing
    // window is due to the command and not to a missing template.
    m_pApp->AddDocTemplate(new CSingleDocTemplate(IDR_TRACE, RUNTIME_CLASS(CTraceDoc), RUNTIME_CLASS(CTraceFrame),
                                                  RUNTIME_CLASS(CTraceView)));
    for (const RunCase& c : kEndingCases) {
        m_pApp->SetCommandLine(c.args);
        CCommandLineInfo cmdInfo;
        m_pApp->ParseCommandLine(cmdInfo);
        // Both captures end before the first check, because GoogleTest reports failures on the
        // standard output and a running capture would swallow them.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const BOOL bWindow = m_pApp->ProcessShellCommand(cmdInfo);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(bWindow) << Join(c.args);
        EXPECT_EQ(m_pApp->m_pMainWnd, nullptr) << Join(c.args);
        // Each comparison works in both directions: where the answer belongs on the standard
        // output, that stream must have text and the other none, and the reverse for errors.
        EXPECT_EQ(out.empty(), !c.bToStdout) << Join(c.args);
        EXPECT_EQ(err.empty(), c.bToStdout) << Join(c.args);
        // The exit code is asked for after the command has run, since it depends on that command.
        EXPECT_EQ(m_pApp->ExitInstance() == 0, c.bExitsWithZero) << Join(c.args);
    }
}

TEST_F(FrameworkTest, TheHelpNamesTheProgramAndEveryOption) {
    m_pApp->SetCommandLine({L"--help"});
    CCommandLineInfo cmdInfo;
    m_pApp->ParseCommandLine(cmdInfo);
    testing::internal::CaptureStdout();
    m_pApp->ProcessShellCommand(cmdInfo);
    const std::string help = testing::internal::GetCapturedStdout();
    // Taken from the running executable, so the test holds whatever its binary is called.
    const std::string program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    // The commas matter: "-h" alone would also be found inside "--help", and "-v" inside
    // "--version".
    for (const std::string& part :
         {program, std::string("--help"), std::string("-h,"), std::string("--version"), std::string("-v,"),
          std::string("file"), std::string("--display NAME"), std::string("--platform NAME")}) {
        EXPECT_NE(help.find(part), std::string::npos) << part << " in\n" << help;
    }
}

// The version is set on QCoreApplication before the command runs. The whole output is compared, so
// a further line or a missing newline fails as well.
TEST_F(FrameworkTest, TheVersionIsTheApplicationsNameAndVersion) {
    QCoreApplication::setApplicationVersion(QStringLiteral("3.1.4.1"));
    m_pApp->SetCommandLine({L"--version"});
    CCommandLineInfo cmdInfo;
    m_pApp->ParseCommandLine(cmdInfo);
    testing::internal::CaptureStdout();
    m_pApp->ProcessShellCommand(cmdInfo);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              QString::fromStdWString(m_pApp->m_strAppName).toStdString() + " 3.1.4.1\n");
}

TEST_F(FrameworkTest, AnErrorNamesTheArgumentAndPointsToTheHelp) {
    m_pApp->SetCommandLine({L"--frobnicate"});
    CCommandLineInfo cmdInfo;
    m_pApp->ParseCommandLine(cmdInfo);
    testing::internal::CaptureStderr();
    m_pApp->ProcessShellCommand(cmdInfo);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("'--frobnicate'"), std::string::npos) << err;
    // The argument itself does not contain "--help", so this match can only come from the advice.
    EXPECT_NE(err.find("--help"), std::string::npos) << err;
}

}  // namespace
