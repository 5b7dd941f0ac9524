#include "platform/ui/WinMain.h"

#include <QApplication>
#include <QFileInfo>

#include "platform/ui/AfxRes.h"
#include "platform/ui/ResourceHandle.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/CloseOnSignal.h"
#include "platform/ui/qt/DisplayLoss.h"
#include "platform/ui/qt/QtText.h"

int AfxWinMain(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    // The program ends when its main window is destroyed, not when the
    // last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    AfxEndWhenDisplayIsLost();
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr) return -1;
    if (pApp->m_strAppName.empty()) AfxLoadString(AFX_IDS_APP_TITLE, pApp->m_strAppName);
    QApplication::setApplicationName(ToQString(pApp->m_strAppName));
    // Desktops find the program's entry and icon by the name it was installed under.
    QGuiApplication::setDesktopFileName(QFileInfo(QApplication::applicationFilePath()).completeBaseName());
    std::vector<std::wstring> args;
    const QStringList qtArgs = QApplication::arguments();  // Qt's own options are gone
    for (qsizetype i = 1; i < qtArgs.size(); ++i) args.push_back(FromQString(qtArgs[i]));
    pApp->SetCommandLine(std::move(args));

    int nExitCode = 0;
    if (pApp->InitInstance()) {
        AfxCloseOnSignals();
        nExitCode = pApp->Run();
    } else {
        if (pApp->m_pMainWnd != nullptr) pApp->m_pMainWnd->DestroyWindow();
        nExitCode = pApp->ExitInstance();
    }
    // Whatever is still open goes while Qt is still there.
    pApp->CloseAllDocuments();
    return nExitCode;
}
