// CToolBar: a row of buttons for commands, with images from one strip of
// the resource tables. A button is the command's own action, the same that
// its menu item and keys run, so it is enabled and checked as the command's
// update rule says; the frame runs those rules when the program is idle.
//
// GUI thread only.
#pragma once

#include <vector>

#include "platform/ui/AfxRes.h"
#include "platform/ui/ControlBar.h"

// Toolbar control style: buttons without a raised edge until the pointer
// is on them.
constexpr DWORD TBSTYLE_FLAT = 0x0800;

class CBarButtons;

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();

    // Creates the toolbar's window in the frame pParentWnd, with the bar
    // styles in dwStyle (CBRS_TOOLTIPS, CBRS_FLYBY, CBRS_GRIPPER, the
    // alignment) and rcBorders around the buttons, docked at once at the side
    // of its alignment. FALSE on failure.
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, const RECT& rcBorders = RECT{},
                  UINT nID = AFX_IDW_TOOLBAR);
    // The buttons of toolbar nIDResource, their images from the bitmap of the
    // same id. FALSE, leaving the buttons as they were, when either is missing
    // or the bitmap holds fewer images than the toolbar has buttons.
    BOOL LoadToolBar(UINT nIDResource);

    // The height of the buttons' area in pixels while the bar lies
    // horizontally, but never less than the images' height: they are shown
    // whole. Shows nothing: a hidden bar has it once it is shown.
    void SetHeight(int cyHeight);

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

private:
    std::vector<UINT> m_items;  // the command of each item from the left; ID_SEPARATOR for a gap
    DWORD m_dwCtrlStyle = 0;
    CBarButtons* m_pButtons = nullptr;  // lives with the window
};
