// COneSizeStates: a window of one size (minimum = maximum) through the
// states a compositor may set anyway. On Wayland the client must take the
// size configured for a maximised or fullscreen window, or the connection
// ends with a protocol error: the window then takes any size from its own
// up, its contents keep their size and places at the top left, and its
// background fills the rest. Back in the normal state the window is of its
// one size again, whatever its own code made that size after it was set.
// Inside platform/ui only.
#pragma once

#include <QSize>

class QWidget;

class COneSizeStates {
public:
    // From the window's changeEvent, after its state changed.
    void OnStateChange(QWidget* pWindow);
    // From the window's resizeEvent: its layout, which has just spread the
    // contents over the whole window, gives them their own size back.
    void OnResize(QWidget* pWindow) const;

private:
    QSize m_normalSize;  // the window's one size while maximised or fullscreen, else empty
};
