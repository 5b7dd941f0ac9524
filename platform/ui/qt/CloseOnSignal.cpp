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
// Of the signals whose default ends the process without a core, those that
// a user, a session or the system sends to end a program: a logout, kill,
// Ctrl+C, a power failure, or any signal a user picks by number.
constexpr int kClosingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGUSR2, SIGPWR, SIGSTKFLT};
// The kernel's reports of what a program asked for: a timer that ran out,
// input ready on an asynchronous file. The program asks for none, so one
// that comes is somebody's stray and must not end it.
constexpr int kIgnoredSignals[] = {SIGALRM, SIGVTALRM, SIGPROF, SIGIO};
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

// A handler that somebody put there before the program started (a
// profiler preloaded into it) stays.
void SetUnlessHandled(int nSignal, const struct sigaction& action) {
    struct sigaction previous {};
    if (sigaction(nSignal, nullptr, &previous) != 0) return;
    const bool bHandled =
        (previous.sa_flags & SA_SIGINFO) != 0 || (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN);
    if (!bHandled) sigaction(nSignal, &action, nullptr);
}
}  // namespace

void AfxCatchClosingSignals() {
    if (g_fdSignalPipe[0] >= 0 || pipe2(g_fdSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int nSignal : kClosingSignals) SetUnlessHandled(nSignal, action);
    for (int nSignal = SIGRTMIN; nSignal <= SIGRTMAX; ++nSignal) SetUnlessHandled(nSignal, action);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (const int nSignal : kIgnoredSignals) SetUnlessHandled(nSignal, ignore);
}

void AfxEndAtOnceOnSignals() { g_bClosing = true; }

void AfxCloseOnSignals() {
    // One pipe for the process; one notifier for each Qt application object.
    static QPointer<QSocketNotifier> s_pNotifier;
    if (g_fdSignalPipe[0] < 0 || s_pNotifier != nullptr) return;
    auto* pNotifier = new QSocketNotifier(g_fdSignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    s_pNotifier = pNotifier;
    QObject::connect(pNotifier, &QSocketNotifier::activated, pNotifier, [] {
        char bytes[16];
        while (read(g_fdSignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        CloseMainWindow();
    });
}
