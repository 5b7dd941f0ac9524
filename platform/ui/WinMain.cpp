#include "platform/ui/WinMain.h"

#include <QApplication>
#include <QFileInfo>
#include <csignal>

#include "platform/ui/AfxRes.h"
#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/FileLimit.h"
#include "platform/ui/ResourceHandle.h"
#include "platform/ui/StandardStreams.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/Accessibility.h"
#include "platform/ui/qt/CloseOnSignal.h"
#include "platform/ui/qt/DisplayLoss.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/UnmaximisedFullscreen.h"

int AfxWinMain(int argc, char* argv[]) {
    AfxOpenStandardStreams();
    if (!AfxEnsureFileLimit(argc > 0 ? argv[0] : nullptr)) return 1;
    // A write into a connection whose other end has gone (a reader of the
    // help text that has ended, an X connection that the server or xkill
    // closed) fails and is reported, rather than end the program by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr) return -1;
    if (pApp->m_strAppName.empty()) AfxLoadString(AFX_IDS_APP_TITLE, pApp->m_strAppName);
    // The arguments as the system's bytes, so that any file name opens.
    std::vector<std::wstring> args;
    for (int i = 1; i < argc; ++i) args.push_back(AfxFileNameFromBytes(argv[i]));
    pApp->SetCommandLine(std::move(args));

    // Help, version and errors need no display: they are answered with a
    // core application, which opens none.
    CCommandLineInfo cmdInfo;
    pApp->ParseCommandLine(cmdInfo);
    // Qt takes out of its arguments the options that it knows; it gets only
    // the few that the help lists, so that no other argument is lost to it.
    std::vector<std::string> toolkitArgs = {argc > 0 && argv[0] != nullptr ? argv[0] : ""};
    for (const std::wstring& arg : cmdInfo.m_toolkitArgs) toolkitArgs.push_back(AfxFileNameToBytes(arg));
    std::vector<char*> toolkitArgv;
    for (std::string& arg : toolkitArgs) toolkitArgv.push_back(arg.data());
    toolkitArgv.push_back(nullptr);
    int nToolkitArgc = cmdInfo.EndsWithoutWindow() ? 1 : int(toolkitArgs.size());
    if (cmdInfo.EndsWithoutWindow()) {
        const QCoreApplication coreApp(nToolkitArgc, toolkitArgv.data());
        pApp->ProcessShellCommand(cmdInfo);
        return pApp->ExitInstance();
    }
    // Before anything can show a box; help and errors above keep the
    // signals' default, having nothing to save.
    AfxCatchClosingSignals();
    AfxEndWhenNoDisplay(toolkitArgs);
    QApplication qtApp(nToolkitArgc, toolkitArgv.data());
    // The program ends when its main window is destroyed, not when the
    // last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    AfxEndWhenDisplayIsLost();
    AfxCloseOnSignals();
    AfxInstallAccessibility();
    CUnmaximisedFullscreen::Install();
    QApplication::setApplicationName(ToQString(pApp->m_strAppName));
    // Desktops find the program's entry and icon by that entry's name (the
    // Wayland app id): the one that main gave, or else the executable's.
    if (QGuiApplication::desktopFileName().isEmpty()) {
        QGuiApplication::setDesktopFileName(QFileInfo(QApplication::applicationFilePath()).completeBaseName());
    }

    int nExitCode = 0;
    if (pApp->InitInstance()) {
        nExitCode = pApp->Run();
    } else {
        if (pApp->m_pMainWnd != nullptr) pApp->m_pMainWnd->DestroyWindow();
        nExitCode = pApp->ExitInstance();
    }
    // Whatever is still open goes while Qt is still there.
    pApp->CloseAllDocuments();
    return nExitCode;
}
