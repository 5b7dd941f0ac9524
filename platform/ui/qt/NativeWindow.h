// CNativeWindow: the Qt side of a CWnd (its HWND). It lives as a child
// object of the window's widget and dies with it, and it turns the widget's
// events into the window object's messages: resizing into the client-size
// snapshot and WM_SIZE, its timers into WM_TIMER, a close request into
// WM_CLOSE. A surface window also gets WM_LBUTTONDOWN and WM_LBUTTONDBLCLK
// and paints the window's surface, after a WM_PAINT when the area was
// invalid.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

#include "platform/WinDef.h"

class CDC;
class CWindowSurface;
class CWnd;
class QPainter;

class CNativeWindow : public QObject {
public:
    enum class Kind {
        Surface,  // a plain widget that shows the window's surface
        Widget,   // a Qt widget that draws and handles input itself
    };

    CNativeWindow(CWnd* pOwner, QWidget* pWidget, Kind kind);
    ~CNativeWindow() override;

    QWidget* GetWidget() const { return m_pWidget; }
    CWnd* GetOwner() const { return m_pOwner; }
    // The window object that gets the messages from now on.
    void SetOwner(CWnd* pOwner) { m_pOwner = pOwner; }
    static CNativeWindow* FromWidget(const QWidget* pWidget);
    // The widget of a window object, or null without one.
    static QWidget* WidgetOf(const CWnd* pWnd);

    void StartTimer(UINT_PTR nIDEvent, UINT nElapse);
    void StopTimer(UINT_PTR nIDEvent);

    // A DC on the owner's surface of cx by cy, right in the pixels that the
    // window system is handed, where it can have them; null where not.
    CDC* OpenSurface(int cx, int cy);
    // New pixels are on the surface in rects: show them without a WM_PAINT.
    void SurfaceUpdated(const std::vector<RECT>& rects);
    // The next paint asks the owner for a picture first.
    void Invalidate();

    // Cuts the tie to the owner: no more messages, no timers.
    void Detach();
    // Detaches, hides the widget and lets it go once control is back in
    // the event loop, since it may be in the middle of handling an event.
    // Its descendants go with it.
    void Release();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;

private:
    // Shows the surface's pixels in region, after a WM_PAINT when invalid.
    bool Paint(const QRegion& region);
    static void DrawSurface(QPainter& painter, const CWindowSurface& surface, const QRegion& region);

    CWnd* m_pOwner;
    QPointer<QWidget> m_pWidget;
    const Kind m_kind;
    std::map<UINT_PTR, int> m_timers;  // the window's timer id to Qt's
    bool m_bInvalid = true;
    bool m_bPainting = false;
    bool m_bWritingStore = false;  // between OpenSurface's backing store and SurfaceUpdated
};
