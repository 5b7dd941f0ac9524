// CWnd: a window object. It exists before and after its native window, so
// views, documents and the command routing work without a screen; while the
// native window exists, its input, timers, painting and destruction arrive
// here as messages and reach the message map.
//
// Thread-safety: everything belongs to the GUI thread except
// GetClientRect, which any thread may call: it reads a snapshot of the
// client size that the GUI thread keeps up to date.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>

#include "platform/WinDef.h"
#include "platform/core/CmdTarget.h"
#include "platform/ui/WindowSurface.h"

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;

    // Runs the message through WindowProc now and returns its result.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The client rectangle: left and top 0, right and bottom the size.
    // Safe from any thread.
    BOOL GetClientRect(RECT* lpRect) const;
    // Records a new client size: called when the native window is resized,
    // or by code that drives a window object without one. GUI thread.
    void SetClientSize(int cx, int cy);

    // A repeating timer that sends WM_TIMER with nIDEvent every nElapse ms
    // while the native window exists. Setting an existing id replaces it.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    // The interval of a running timer, 0 when there is none.
    UINT GetTimerInterval(UINT_PTR nIDEvent) const;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    // A DC that draws onto the client area, valid until ReleaseDC, which
    // shows what was drawn. GUI thread.
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);
    // The pixels that the client area shows.
    const CWindowSurface& GetSurface() const { return m_surface; }
    // The display that DCs made from this window's DC report.
    void SetDisplaySize(SIZE display) { m_surface.SetDisplaySize(display); }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The default processing of the message being handled.
    LRESULT Default();
    // ReleaseDC has handed over new pixels; the native window repaints.
    virtual void OnSurfaceUpdated() {}

private:
    std::atomic<std::uint64_t> m_clientSize{0};  // cx in the low half, cy in the high half
    std::map<UINT_PTR, UINT> m_timers;           // id to interval
    CWindowSurface m_surface;
};
