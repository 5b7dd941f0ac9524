#include "platform/ui/PaintingSleep.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "platform/core/KernelObject.h"
#include "platform/ui/Wnd.h"

void AfxPaintingSleep(DWORD dwMilliseconds) {
    const QCoreApplication* pQtApp = QCoreApplication::instance();
    // A tear-down is out of sight, and a loop inside it would hand events to
    // windows that are half gone.
    if (pQtApp == nullptr || QThread::currentThread() != pQtApp->thread() || CWnd::IsDestroyingWindows()) {
        Sleep(dwMilliseconds);
        return;
    }
    const QDeadlineTimer deadline(qint64(dwMilliseconds), Qt::PreciseTimer);
    QEventLoop loop;
    QTimer::singleShot(int(dwMilliseconds), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    // The loop also ends early when the application is told to quit.
    const qint64 nLeft = deadline.remainingTime();
    if (nLeft > 0) Sleep(DWORD(nLeft));
}
