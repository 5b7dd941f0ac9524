#include "platform/ui/qt/DisplayLoss.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QThread>
#include <qpa/qplatformnativeinterface.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Messages.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

#include <unistd.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

namespace {
QtMessageHandler g_pfnPreviousHandler = nullptr;
std::atomic<bool> g_bEnding{false};
std::atomic<bool> g_bAskedToEnd{false};  // by a thread other than the GUI thread

// While the Qt application object is made: the line that says what is
// missing, and Qt's messages so far, formatted as Qt would have written them.
bool g_bStarting = false;
std::string g_strNoDisplay;
std::vector<QString> g_heldMessages;

bool OnGuiThread() {
    const QCoreApplication* pQtApp = QCoreApplication::instance();
    return pQtApp != nullptr && QThread::currentThread() == pQtApp->thread();
}

bool IsWaylandLost() {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return false;
    QPlatformNativeInterface* pNative = QGuiApplication::platformNativeInterface();
    auto* pDisplay =
        static_cast<wl_display*>(pNative != nullptr ? pNative->nativeResourceForIntegration("wl_display") : nullptr);
    return pDisplay != nullptr && wl_display_get_error(pDisplay) != 0;
}

bool IsDisplayLost() {
    if (qApp == nullptr) return false;
    auto* pX11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* pConnection = pX11 != nullptr ? pX11->connection() : nullptr;
    return (pConnection != nullptr && xcb_connection_has_error(pConnection) != 0) || IsWaylandLost();
}

std::string ProgramName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLocal8Bit().toStdString();
}

std::string Environment(const char* pszName) {
    const char* pszValue = std::getenv(pszName);
    return pszValue != nullptr ? pszValue : "";
}

// What Qt tried to open and could not, as the user names it. Qt tries the
// platforms that -platform or QT_QPA_PLATFORM lists, or else Wayland first
// in a Wayland session and then X11.
std::string NoDisplayLine(const std::vector<std::string>& toolkitArgs) {
    std::string platform = Environment("QT_QPA_PLATFORM");
    std::string xDisplay = Environment("DISPLAY");
    const std::string waylandDisplay = Environment("WAYLAND_DISPLAY");
    for (std::size_t i = 0; i + 1 < toolkitArgs.size(); ++i) {
        if (toolkitArgs[i] == "-platform") platform = toolkitArgs[i + 1];
        if (toolkitArgs[i] == "-display") xDisplay = toolkitArgs[i + 1];
    }
    const bool bTriesWayland = platform.empty() ? !waylandDisplay.empty() || Environment("XDG_SESSION_TYPE") == "wayland"
                                                : platform.find("wayland") != std::string::npos;
    const bool bTriesX11 = platform.empty() || platform.find("xcb") != std::string::npos;
    if ((bTriesWayland || bTriesX11) && xDisplay.empty() && waylandDisplay.empty())
        return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    std::string line;
    if (bTriesWayland)
        line = "cannot open Wayland display " + (waylandDisplay.empty() ? std::string("wayland-0") : waylandDisplay);
    if (bTriesX11) {
        if (!line.empty()) line += "; ";
        line += xDisplay.empty() ? "DISPLAY is not set" : "cannot open X display " + xDisplay;
    }
    return line.empty() ? "cannot start the Qt platform " + platform : line;
}

[[noreturn]] void EndWithoutDisplay(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), what.c_str());
    std::fflush(stderr);
    // Nothing can be shown, and what exit() would tear down statically may
    // still have windows under it.
    std::_Exit(kExitDisplayLost);
}

// Ends the session of the main window (its view stops its work), saves the
// profile through ExitInstance, says so and ends the process.
[[noreturn]] void EndForLostDisplay() {
    if (CWinApp* pApp = AfxGetApp()) {
        if (CWnd* pMainWnd = pApp->m_pMainWnd) pMainWnd->SendMessage(WM_ENDSESSION, TRUE);
        pApp->ExitInstance();
    }
    EndWithoutDisplay("the connection to the display was lost");
}

void EndOnce() {
    if (!g_bEnding.exchange(true)) EndForLostDisplay();
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (g_bStarting) {
        if (type == QtFatalMsg) EndWithoutDisplay(g_strNoDisplay);
        g_heldMessages.push_back(qFormatLogMessage(type, context, text));
        return;
    }
    // Qt warns just before it ends the process; every later warning (the
    // profile's, say) goes its usual way.
    if (type == QtWarningMsg && IsDisplayLost()) {
        if (!OnGuiThread()) {
            // Qt's Wayland reader thread: the GUI thread ends the program,
            // and this one waits, not to end it first.
            if (!g_bAskedToEnd.exchange(true)) QMetaObject::invokeMethod(qApp, &EndOnce, Qt::QueuedConnection);
            for (;;) pause();
        }
        EndOnce();
    }
    if (g_pfnPreviousHandler != nullptr) g_pfnPreviousHandler(type, context, text);
}
}  // namespace

void AfxEndWhenNoDisplay(const std::vector<std::string>& toolkitArgs) {
    g_strNoDisplay = NoDisplayLine(toolkitArgs);
    g_bStarting = true;
    g_pfnPreviousHandler = qInstallMessageHandler(&OnQtMessage);
}

void AfxEndWhenDisplayIsLost() {
    if (!g_bStarting) g_pfnPreviousHandler = qInstallMessageHandler(&OnQtMessage);
    g_bStarting = false;
    for (const QString& message : g_heldMessages) std::fprintf(stderr, "%s\n", qPrintable(message));
    g_heldMessages.clear();
}
