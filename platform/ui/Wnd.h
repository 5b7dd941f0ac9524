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
#include <string>

#include "platform/WinDef.h"
#include "platform/core/CmdTarget.h"
#include "platform/ui/WinUser.h"
#include "platform/ui/WindowSurface.h"

class CFrameWnd;
struct CCreateContext;

// The native window behind a CWnd; defined inside platform/ui only.
class CNativeWindow;
using HWND = CNativeWindow*;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    // Abandons a native window that still exists, without messages.
    ~CWnd() override;

    // Runs the message through WindowProc now and returns its result.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Creates the native window: a child of pParentWnd (a top-level window
    // without one) whose client area shows the window's surface and whose
    // mouse input arrives as messages. PreCreateWindow may change cs first;
    // WM_CREATE carries pContext. On failure PostNcDestroy has run (which
    // may have freed the object) and the result is FALSE.
    virtual BOOL Create(const wchar_t* lpszClassName, const wchar_t* lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    // Sends WM_DESTROY to the window and then to each of its descendants,
    // takes their native windows away, and runs PostNcDestroy on the
    // descendants and last on this window. FALSE when there is no native
    // window. A top-level window leaves the screen first, so that a long
    // tear-down happens out of sight.
    virtual BOOL DestroyWindow();
    // TRUE while a DestroyWindow runs on this thread.
    static BOOL IsDestroyingWindows();

    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND hWnd);

    // SW_HIDE, SW_SHOW, SW_SHOWNORMAL, SW_SHOWMAXIMIZED, ... TRUE when the
    // window was visible before.
    BOOL ShowWindow(int nCmdShow);
    // Paints at once whatever is invalid.
    void UpdateWindow();
    // TRUE when the window and every ancestor are shown.
    BOOL IsWindowVisible() const;
    // Marks the whole client area for a WM_PAINT.
    void Invalidate(BOOL bErase = TRUE);

    void SetWindowText(const std::wstring& text);
    std::wstring GetWindowText() const;

    // What a screen reader says of the window: its name and, for a window
    // that draws its own contents, what a sighted user sees there. A screen
    // reader hears of each change. Kept without a native window too.
    void SetAccessibleText(const std::wstring& name, const std::wstring& description);
    std::wstring GetAccessibleName() const { return m_strAccessibleName; }
    std::wstring GetAccessibleDescription() const { return m_strAccessibleDescription; }

    // The window's rectangle in screen pixels, its frame included.
    void GetWindowRect(RECT* lpRect) const;
    // Screen pixels to this window's client coordinates.
    void ScreenToClient(RECT* lpRect) const;
    // A child moves in its parent's client coordinates, a top-level window
    // in screen pixels with its frame included. Without a sizing border
    // (WS_THICKFRAME) a top-level window keeps the size given here.
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);

    // A disabled window takes no input. TRUE when it was disabled before.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;

    // The child window with the control id, or null.
    CWnd* GetDlgItem(int nID) const;
    // Takes over the native window from the window object that has it (its
    // id, style and text come along): from now on its messages come here.
    // FALSE when this object has a native window already.
    BOOL SubclassWindow(HWND hWnd);

    // The nearest ancestor with a window object, or null.
    CWnd* GetParent() const;
    // The nearest ancestor that is a frame, or null.
    CFrameWnd* GetParentFrame() const;
    UINT GetDlgCtrlID() const { return m_nID; }
    DWORD GetStyle() const { return m_dwStyle; }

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

    // The native window; null before Create and after DestroyWindow.
    HWND m_hWnd = nullptr;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A command from a menu, an accelerator or a toolbar (lParam 0) runs
    // only while its update rule leaves it enabled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The default processing of the message being handled.
    LRESULT Default();
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Makes hWnd, which a derived class built, this window's native window
    // and sends WM_CREATE. When OnCreate returns -1, the window is
    // destroyed again and the result is FALSE.
    BOOL AttachNative(HWND hWnd, CREATESTRUCT& cs);
    // The native window is about to go; it still exists. Ends the program's
    // message loop when this is the application's main window.
    virtual void OnNcDestroy();
    // The last call on a window object whose native window has gone (or
    // could not be made). Frames and views free themselves here.
    virtual void PostNcDestroy();

private:
    friend class CNativeWindow;

    std::atomic<std::uint64_t> m_clientSize{0};  // cx in the low half, cy in the high half
    std::map<UINT_PTR, UINT> m_timers;           // id to interval
    CWindowSurface m_surface;
    UINT m_nID = 0;
    DWORD m_dwStyle = 0;
    std::wstring m_strText;  // the caption, kept without a native window too
    std::wstring m_strAccessibleName;
    std::wstring m_strAccessibleDescription;
};

// A message-map entry for WM_PAINT, handled by OnPaint().
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, &::afx::VoidThunk<ThisClass, &ThisClass::OnPaint>},
