#include "platform/ui/qt/DisplayLoss.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Messages.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

#include <xcb/xcb.h>

namespace {
QtMessageHandler g_pfnPreviousHandler = nullptr;
std::atomic<bool> g_bEnding{false};

bool OnGuiThread() {
    const QCoreApplication* pQtApp = QCoreApplication::instance();
    return pQtApp != nullptr && QThread::currentThread() == pQtApp->thread();
}

bool IsDisplayLost() {
    auto* pX11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* pConnection = pX11 != nullptr ? pX11->connection() : nullptr;
    return pConnection != nullptr && xcb_connection_has_error(pConnection) != 0;
}

[[noreturn]] void EndWithoutDisplay() {
    if (CWinApp* pApp = AfxGetApp()) {
        if (CWnd* pMainWnd = pApp->m_pMainWnd) pMainWnd->SendMessage(WM_ENDSESSION, TRUE);
        pApp->ExitInstance();
    }
    const QByteArray name = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLocal8Bit();
    std::fprintf(stderr, "%s: the connection to the display was lost\n", name.constData());
    std::fflush(stderr);
    // Nothing can be shown any more, and what exit() would tear down
    // statically still has windows under it.
    std::_Exit(kExitDisplayLost);
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt warns just before it ends the process; every later warning (the
    // profile's, say) goes its usual way.
    if (type == QtWarningMsg && OnGuiThread() && IsDisplayLost() && !g_bEnding.exchange(true)) EndWithoutDisplay();
    if (g_pfnPreviousHandler != nullptr) g_pfnPreviousHandler(type, context, text);
}
}  // namespace

void AfxEndWhenDisplayIsLost() { g_pfnPreviousHandler = qInstallMessageHandler(&OnQtMessage); }
