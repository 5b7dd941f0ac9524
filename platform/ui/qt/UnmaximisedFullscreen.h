// CUnmaximisedFullscreen: a window that the compositor unmaximises while it
// is also fullscreen. Weston 10 then configures the fullscreen state with no
// size (0 x 0, which lets the client choose), yet checks the next frame
// against that size as the largest one allowed: whatever the window draws,
// the connection ends with a protocol error and takes every ball with it.
// Such a window draws nothing and asks to leave fullscreen, which weston
// answers with the maximised state and its size; it draws again and asks
// for fullscreen again. It ends fullscreen and maximised, as it was, and
// leaving fullscreen takes it to maximised, then to normal.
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

    std::vector<QPointer<QWindow>> m_waiting;  // windows waiting for a state they may draw in
};
