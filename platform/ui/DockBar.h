// CDockBar: the container in which a frame docks one control bar at one of
// its sides, or lets it float. It is a window of its own between the bar and
// the frame: hiding it hides the bar and leaves the frame as it is.
//
// GUI thread only.
#pragma once

#include "platform/ui/Wnd.h"

class CControlBar;
class CFrameWnd;

class CDockBar : public CWnd {
    DECLARE_DYNAMIC(CDockBar)
public:
    // Takes pBar's window into a new container at the top of pFrame, shown
    // when the bar is. FALSE when it cannot be made; the object has freed
    // itself then. It frees itself when its window is destroyed.
    using CWnd::Create;  // the window-class form stays callable
    BOOL Create(CFrameWnd* pFrame, CControlBar* pBar);

    // The side for a bar of alignment style dwStyle: the first of top,
    // bottom, left and right that it names; top when it names none.
    static UINT SideOfAlignment(DWORD dwStyle);

    // Moves the container to a side of the frame: AFX_IDW_DOCKBAR_TOP,
    // _BOTTOM, _LEFT or _RIGHT.
    void DockAt(UINT nDockBarID);
    // Lets the user drag the container by its gripper to the sides that both
    // the bar and the frame allow, and float it, when they allow any.
    void UpdateDocking();

protected:
    void PostNcDestroy() override;

private:
    CControlBar* m_pBar = nullptr;
};
