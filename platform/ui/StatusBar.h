// CStatusBar: the frame's bottom line. Its panes are given by ids: a
// separator (ID_SEPARATOR) is the stretching message pane, any other id an
// indicator pane that shows the string of that id while its update rule
// enables it, and nothing otherwise. The frame runs the panes' rules when the
// program is idle and puts the prompts of highlighted items in pane 0.
//
// GUI thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/AfxRes.h"
#include "platform/ui/ControlBar.h"

class CStatusPanes;

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    // Creates the bar's window as the bottom line of the frame pParentWnd.
    // FALSE on failure.
    using CWnd::Create;  // the window-class form stays callable
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id, in order. FALSE when there is no window, or when an
    // indicator's string is missing (its pane is made all the same, empty).
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    // The pane's text, as set; an indicator pane shows it only while enabled.
    // FALSE, respectively empty, for a pane that does not exist.
    BOOL SetPaneText(int nIndex, const std::wstring& text);
    std::wstring GetPaneText(int nIndex) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

private:
    struct PANE {
        UINT nID;
        std::wstring text;
        BOOL bEnabled;
    };
    void ShowPane(int nIndex);

    std::vector<PANE> m_panes;
    std::unique_ptr<CStatusPanes> m_pLabels;  // the panes' widgets, while the window exists
};
