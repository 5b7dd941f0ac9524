// CCaromixApp: the application object and the program's start-up.
#pragma once

#include "platform/ui/WinApp.h"

class CCaromixApp : public CWinApp {
public:
    CCaromixApp();

    // Start-up: profile, the document template, the command line (a new
    // document without arguments), then the main window is shown. FALSE
    // ends the program.
    BOOL InitInstance() override;

    // Runs the About box and returns once it is closed.
    void ShowAboutBox();

protected:
    DECLARE_MESSAGE_MAP()
};

// The one application object.
extern CCaromixApp theApp;
