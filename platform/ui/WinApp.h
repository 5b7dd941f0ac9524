// CWinApp: the one application object. Its InitInstance builds the
// program's windows, Run turns the GUI thread's event loop until the main
// window is gone, and it is the last stop of command routing.
//
// GUI thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinThread.h"

class CCommandLineInfo;
class CDocument;
class CSingleDocTemplate;
class CWnd;

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    // Without a name, AfxWinMain takes it from the string AFX_IDS_APP_TITLE.
    explicit CWinApp(const wchar_t* lpszAppName = nullptr);
    ~CWinApp() override;

    BOOL InitInstance() override;
    // The event loop; returns ExitInstance's result once it has ended.
    int Run() override;
    // Saves the profile settings, unless the main window's close already
    // has; returns the exit code of the loop.
    int ExitInstance() override;
    // As the main window leaves the screen, before its teardown (which
    // can take long): the profile is written now, and from here on a
    // signal ends the program at once.
    void OnMainWindowClosing();

    // The application owns the template from now on.
    void AddDocTemplate(CSingleDocTemplate* pTemplate);
    // Opens the file into the document of the first template; null when
    // that fails.
    virtual CDocument* OpenDocumentFile(const wchar_t* lpszFileName);
    // Closes every open document, and with it every frame.
    void CloseAllDocuments();

    // The program's arguments, without the program name.
    void SetCommandLine(std::vector<std::wstring> args) { m_args = std::move(args); }
    // Offers each argument to rCmdInfo's ParseParam: a flag without its
    // first '-', anything after "--" as a file name.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo) const;
    // Carries out the shell command: a new document, or the named file;
    // FALSE when that fails or leaves no main window, with a non-zero exit
    // code. The help and the version are printed to the standard output
    // and an error in the arguments to the standard error, and each returns
    // FALSE, so that the program ends without a window (exit code 0, and 2
    // for an error).
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // The profile lives under this key and the application's name.
    void SetRegistryKey(const wchar_t* lpszRegistryKey);
    // Loads the recent-file list, of at most nMaxMRU files. Where there is
    // no profile to use (no place for it, or a file that is not one), says
    // so on the standard error, and the list is not saved.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void AddToRecentFileList(const std::wstring& pathName);
    const std::vector<std::wstring>& GetRecentFileList() const { return m_recentFiles; }

    // The framework's File New, File Open and Exit.
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();

    CWnd* m_pMainWnd = nullptr;
    std::wstring m_strAppName;
    std::wstring m_strRegistryKey;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void SaveProfileOnce();
    void SaveStdProfileSettings() const;
    // Writes the answer to --help or --version to the standard output; when
    // that fails, says so on the standard error and sets the exit code 1.
    void PrintAnswer(const std::wstring& text);

    std::vector<std::unique_ptr<CSingleDocTemplate>> m_templates;
    std::vector<std::wstring> m_args;
    std::vector<std::wstring> m_recentFiles;
    UINT m_nMaxMRU = 0;
    // The profile was there to be read, or can be made: saving may write it.
    bool m_bProfileUsable = false;
    bool m_bProfileSaved = false;
    int m_nExitCode = 0;
};

// The application object; null when there is none.
CWinApp* AfxGetApp();
// The application's main window; null when there is none.
CWnd* AfxGetMainWnd();
// Ends the event loop that runs, with nExitCode, once control is back in
// it; nothing when no loop runs by then.
void AfxPostQuitMessage(int nExitCode);
