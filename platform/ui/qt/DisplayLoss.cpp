#include "platform/ui/qt/DisplayLoss.h"

#include <qpa/qplatformnativeinterface.h>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Messages.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/WindowSystem.h"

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
    if (!IsWaylandPlatform()) return false;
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

// The program's own path, as Qt finds it, or before Qt is there, as it was
// called.
std::string g_strCalledAs;

std::string ProgramName() {
    const QString path = QCoreApplication::instance() != nullptr ? QCoreApplication::applicationFilePath()
                                                                 : QString::fromLocal8Bit(g_strCalledAs);
    return QFileInfo(path).fileName().toLocal8Bit().toStdString();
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
    const bool bTriesWayland = platform.empty()
                                   ? !waylandDisplay.empty() || Environment("XDG_SESSION_TYPE") == "wayland"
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

// QT_SCALE_FACTOR device pixels to a logical one. Below 1 Qt's logical
// screen grows by the square: at a hundredth (a logical screen of 128000 x
// 102400 pixels on 1280 x 1024) the program still runs and takes commands,
// its surface kept to what memory allows; far below it, 1e-7, the window
// never shows, and 0 or nan has no size at all. Above 32 the smallest main
// window (its bars, some 146 x 80 logical pixels) is wider than 4672
// pixels, more than any screen has, and 1000 would need gigabytes of
// backing store.
constexpr double kMinScaleFactor = 0.01;
constexpr double kMaxScaleFactor = 32;

// Why QT_SCALE_FACTOR cannot be shown, or empty.
std::string ScaleFactorFault() {
    const QByteArray text = qgetenv("QT_SCALE_FACTOR");
    if (text.isEmpty()) return "";
    bool bNumber = false;
    const double factor = text.toDouble(&bNumber);
    // nan fails both comparisons, and is refused with the rest.
    if (bNumber && factor >= kMinScaleFactor && factor <= kMaxScaleFactor) return "";
    return "QT_SCALE_FACTOR=" + text.toStdString() + " cannot be shown: it must be a number from " +
           QByteArray::number(kMinScaleFactor).toStdString() + " to " +
           QByteArray::number(kMaxScaleFactor).toStdString();
}

// Fewer bits a pixel than this, and Qt's widgets paint nothing.
constexpr int kMinScreenDepth = 15;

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
    if (!toolkitArgs.empty()) g_strCalledAs = toolkitArgs.front();
    const std::string scaleFault = ScaleFactorFault();
    if (!scaleFault.empty()) EndWithoutDisplay(scaleFault);
    g_strNoDisplay = NoDisplayLine(toolkitArgs);
    g_bStarting = true;
    g_pfnPreviousHandler = qInstallMessageHandler(&OnQtMessage);
}

void AfxEndWhenDisplayIsLost() {
    if (!g_bStarting) g_pfnPreviousHandler = qInstallMessageHandler(&OnQtMessage);
    g_bStarting = false;
    for (const QString& message : g_heldMessages) std::fprintf(stderr, "%s\n", qPrintable(message));
    g_heldMessages.clear();
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    if (pScreen != nullptr && pScreen->depth() < kMinScreenDepth) {
        EndWithoutDisplay("the display has " + std::to_string(pScreen->depth()) + " bits a pixel; at least " +
                          std::to_string(kMinScreenDepth) + " are needed");
    }
}
