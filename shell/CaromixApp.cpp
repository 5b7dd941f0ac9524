/*
 * Starts the program and routes its application-wide commands. InitInstance first readies the
 * libraries and the profile, then hooks up the view's help dialog and registers the document
 * template, and only then acts on the command line, which needs both to make the first document
 * with its frame and view.
 */
#include "shell/CaromixApp.h"

#include "field/CaromixView.h"
#include "platform/ui/AfxInit.h"
#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SingleDocTemplate.h"
#include "res/Resource.h"
#include "shell/AboutDlg.h"
#include "shell/CaromixDoc.h"
#include "shell/DlgHelp.h"
#include "shell/MainFrame.h"

BEGIN_MESSAGE_MAP(CCaromixApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, &CCaromixApp::ShowAboutBox)
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
END_MESSAGE_MAP()

CCaromixApp theApp;

// No name: the framework takes it from AFX_IDS_APP_TITLE.
CCaromixApp::CCaromixApp() = default;

BOOL CCaromixApp::InitInstance() {
    InitCommonControls();
    CWinApp::InitInstance();
    if (!AfxOleInit()) {
        AfxMessageBox(IDP_OLE_INIT_FAILED, MB_OK);
        return FALSE;
    }
    AfxEnableControlContainer();
    // Comes before LoadStdProfileSettings, which reads from the place set here.
    SetRegistryKey(L"Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);

    // The view makes the help dialog, which lives up here in the shell.
    CCaromixView::s_pfnCreateHelpDlg = []() -> CViewHelpDlg* { return new CDlgHelp; };
    auto* pDocTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CCaromixDoc), RUNTIME_CLASS(CMainFrame),
                                                RUNTIME_CLASS(CCaromixView));
    AddDocTemplate(pDocTemplate);

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo)) return FALSE;

    // m_pMainWnd is set only once ProcessShellCommand has made the frame.
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

void CCaromixApp::ShowAboutBox() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
