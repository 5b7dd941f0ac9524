// CControlBar: a bar along an edge of its frame, such as the toolbar and the
// status bar. A bar belongs to the frame that it was created in: the frame
// lists it, runs its update rules whenever the program is idle, shows and
// hides it, and docks it.
//
// GUI thread only.
#pragma once

#include "platform/ui/Wnd.h"

class CDockBar;
class CFrameWnd;

// Bar styles, given with the window style when a bar is created.
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;  // buttons show the second line of their prompt as a tooltip
constexpr DWORD CBRS_FLYBY = 0x0020;     // the status bar shows a button's prompt while the pointer rests on it
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
constexpr DWORD CBRS_GRIPPER = 0x00400000;  // a handle to drag the bar by, when it may dock
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
// Every bar style; the rest of a style word is the window style.
constexpr DWORD CBRS_ALL = 0x0040FFFF;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    // Leaves the frame's list if its window still exists.
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwBarStyle; }

    // The sides (CBRS_ALIGN_...) to which the user may drag the bar; any
    // side also lets it float. 0, the default, keeps it where the program
    // docks it. The frame must allow a side as well (CFrameWnd::EnableDocking).
    void EnableDocking(DWORD dwDockStyle);
    DWORD GetDockStyle() const { return m_dwDockStyle; }

    // Whether the bar is shown in its frame: neither the bar nor its dock bar
    // is hidden (the frame itself may be).
    BOOL IsVisible() const;

    // Runs the update rule of each of the bar's items along pTarget's route;
    // without a rule, an item is disabled when bDisableIfNoHndler is set and
    // nothing handles its command. Called by the frame when the program is idle.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;

    // The frame that the bar belongs to; null without a window.
    CFrameWnd* GetDockingFrame() const { return m_pDockSite; }

    // The container that the frame docks the bar in; null for a bar that
    // does not dock (the status bar).
    CDockBar* m_pDockBar = nullptr;

protected:
    CControlBar();

    // Makes hWnd, which the derived class built as a child of pParentWnd's
    // window, the bar's window (its bar styles kept apart from its window
    // style) and lists the bar with its frame. FALSE on failure.
    BOOL CreateBar(HWND hWnd, CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    // Leaves the frame's list.
    void OnNcDestroy() override;

private:
    DWORD m_dwBarStyle = 0;
    DWORD m_dwDockStyle = 0;
    CFrameWnd* m_pDockSite = nullptr;
};
