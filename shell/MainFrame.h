// CMainFrame: the main window, maximised, with the document's title after
// the program's name in its caption.
#pragma once

#include "platform/ui/FrameWnd.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    // Replaces the style as a whole: a sizable, maximised window whose
    // caption adds the document's title. FALSE when the base fails.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    DECLARE_MESSAGE_MAP()
    // 0 on success, -1 when the frame cannot be made.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
};
