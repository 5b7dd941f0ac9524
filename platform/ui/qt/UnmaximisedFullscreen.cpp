#include "platform/ui/qt/UnmaximisedFullscreen.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "platform/ui/qt/WindowSystem.h"

namespace {
bool IsFullscreenAndMaximised(Qt::WindowStates states) {
    return (states & Qt::WindowFullScreen) != 0 && (states & Qt::WindowMaximized) != 0;
}

QWidget* WidgetOf(const QWindow* pWindow) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(),
                                    [pWindow](const QWidget* pWidget) { return pWidget->windowHandle() == pWindow; });
    return found != windows.end() ? *found : nullptr;
}

// After the widget has had the state that Qt reports now, not before: a
// state asked for takes its place in the window at once.
void AskForStates(QWindow* pWindow, Qt::WindowStates states) {
    QTimer::singleShot(0, pWindow, [pWindow, states] { pWindow->setWindowStates(states); });
}
}  // namespace

void CUnmaximisedFullscreen::Install() {
    if (IsWaylandPlatform()) qApp->installEventFilter(new CUnmaximisedFullscreen(qApp));
}

bool CUnmaximisedFullscreen::eventFilter(QObject* pObject, QEvent* pEvent) {
    // The window's own event, not its widget's: Qt sends it for every
    // configure it takes, and a widget that is resized in a state forgets
    // that state.
    if (pEvent->type() != QEvent::WindowStateChange || !pObject->isWindowType()) return false;
    auto* pWindow = static_cast<QWindow*>(pObject);
    QWidget* pWidget = WidgetOf(pWindow);
    if (pWidget == nullptr) return false;
    const Qt::WindowStates states = pWindow->windowStates();
    const bool bFullscreenAlone = (states & Qt::WindowFullScreen) != 0 && (states & Qt::WindowMaximized) == 0;
    const auto waiting = std::find(m_waiting.begin(), m_waiting.end(), pWindow);
    if (waiting != m_waiting.end()) {
        if (bFullscreenAlone) return false;
        m_waiting.erase(waiting);
        pWidget->setUpdatesEnabled(true);
        if (states == Qt::WindowMaximized) AskForStates(pWindow, Qt::WindowFullScreen | Qt::WindowMaximized);
        return false;
    }
    const Qt::WindowStates oldStates = static_cast<QWindowStateChangeEvent*>(pEvent)->oldState();
    if (IsFullscreenAndMaximised(oldStates) && bFullscreenAlone) {
        // Qt has taken that configure already; the frame that its expose is
        // about to draw would be the fatal one. Weston answers a request
        // only when it changes the state last drawn, which was fullscreen
        // and maximised: maximised alone first, then fullscreen again. The
        // normal state on the way would make weston configure it with the
        // maximised size, which Qt would then keep as the normal one.
        pWidget->setUpdatesEnabled(false);
        std::erase_if(m_waiting, [](const QPointer<QWindow>& pGone) { return pGone.isNull(); });
        m_waiting.emplace_back(pWindow);
        AskForStates(pWindow, Qt::WindowMaximized);
    }
    return false;
}
