#include "platform/ui/qt/CloseOnSignal.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

#include "platform/ui/WinApp.h"

namespace {
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kRetryMs = 10;  // while a modal dialog or a nested loop runs

int g_fdSignalPipe[2] = {-1, -1};
std::atomic<bool> g_bClosing{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

void OnSignal(int nSignal) {
    if (g_bClosing.exchange(true)) {
        std::signal(nSignal, SIG_DFL);
        std::raise(nSignal);
        return;
    }
    const int nSavedErrno = errno;
    const char byte = char(nSignal);
    [[maybe_unused]] const ssize_t nWritten = write(g_fdSignalPipe[1], &byte, 1);
    errno = nSavedErrno;
}

void CloseMainWindow() {
    // Closing the frame under a modal dialog or inside a nested loop (the
    // dialog's, or a pause that keeps painting) would tear down what that
    // loop still uses: end the dialog first and come back from the main
    // loop.
    if (QWidget* pModal = QApplication::activeModalWidget()) pModal->close();
    if (QApplication::activeModalWidget() != nullptr || QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(kRetryMs, QCoreApplication::instance(), &CloseMainWindow);
        return;
    }
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd != nullptr) {
        pApp->OnAppExit();
    } else {
        AfxPostQuitMessage(0);
    }
}
}  // namespace

void AfxCloseOnSignals() {
    // One pipe for the process; one notifier for each Qt application object.
    static QPointer<QSocketNotifier> s_pNotifier;
    if (g_fdSignalPipe[0] < 0 && pipe2(g_fdSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    if (s_pNotifier != nullptr) return;
    auto* pNotifier = new QSocketNotifier(g_fdSignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    s_pNotifier = pNotifier;
    QObject::connect(pNotifier, &QSocketNotifier::activated, pNotifier, [] {
        char bytes[16];
        while (read(g_fdSignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        CloseMainWindow();
    });
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int nSignal : kSignals) sigaction(nSignal, &action, nullptr);
}
