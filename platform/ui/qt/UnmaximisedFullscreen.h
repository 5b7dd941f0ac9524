// CUnmaximisedFullscreen: a window that the compositor unmaximises while it
// is also fullscreen. Weston 10 then configures the fullscreen state with no
// size (0 x 0, which lets the client choose), yet checks the next frame
// against that size as the largest one allowed: whatever the window draws,
// the connection ends with a protocol error and takes every ball with it.
// Such a window draws nothing until the compositor has configured it anew:
// it asks to leave fullscreen, draws again once it is normal, and asks for
// fullscreen again, which the compositor answers with the screen's size.
// Its contents stay as they were, and it ends in the state it was given.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <vector>

class CUnmaximisedFullscreen : public QObject {
public:
    // Watches every window of the application (which owns the watcher) on
    // Qt's wayland platform; does nothing on any other.
    static void Install();

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    using QObject::QObject;

    std::vector<QPointer<QWindow>> m_leaving;  // windows on their way out of a sizeless fullscreen
};
