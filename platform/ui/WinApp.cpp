#include "platform/ui/WinApp.h"

#include <unistd.h>
#include <QApplication>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/ui/AfxRes.h"
#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/Document.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/SingleDocTemplate.h"
#include "platform/ui/StandardStreams.h"
#include "platform/ui/qt/CloseOnSignal.h"
#include "platform/ui/qt/ProfileFile.h"
#include "platform/ui/qt/ProfilePlace.h"
#include "platform/ui/qt/ProfileValue.h"
#include "platform/ui/qt/QtText.h"

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

namespace {
CWinApp* g_pApp = nullptr;

// The part of the profile that is the program's: File1 to FileN of the
// group "Recent File List".
ProfileGroup RecentFileGroup(UINT nMaxMRU) {
    ProfileGroup group{QStringLiteral("Recent File List"), {}};
    for (UINT i = 1; i <= nMaxMRU; ++i) group.keys.append(QStringLiteral("File%1").arg(i));
    return group;
}

// Exit codes of a program that ends before its window opens.
constexpr int kExitFailure = 1;  // the shell command could not be carried out
constexpr int kExitBadArguments = 2;

// The texts quote arguments, which are the system's bytes: written as such.
// FALSE, with errno set, when the text could not be written whole.
bool Print(std::FILE* pFile, const std::wstring& text) {
    const std::string bytes = AfxFileNameToBytes(text);
    const bool bWritten = std::fwrite(bytes.data(), 1, bytes.size(), pFile) == bytes.size();
    return std::fflush(pFile) == 0 && bWritten;
}

// The name that the program was started by, as usage texts show it.
std::wstring ProgramName() { return FromQString(QFileInfo(QCoreApplication::applicationFilePath()).fileName()); }

// One line on the standard error, in the program's name.
void Say(const std::wstring& text) { Print(stderr, ProgramName() + L": " + text + L"\n"); }

}  // namespace

CWinApp* AfxGetApp() { return g_pApp; }

CWnd* AfxGetMainWnd() { return g_pApp != nullptr ? g_pApp->m_pMainWnd : nullptr; }

void AfxPostQuitMessage(int nExitCode) {
    QCoreApplication* pQtApp = QCoreApplication::instance();
    if (pQtApp == nullptr) return;
    // Only a loop that runs can end: asked outside every loop, Qt would make
    // each loop that starts later end at once.
    QMetaObject::invokeMethod(
        pQtApp,
        [nExitCode] {
            if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(nExitCode);
        },
        Qt::QueuedConnection);
}

CWinApp::CWinApp(const wchar_t* lpszAppName) {
    if (lpszAppName != nullptr) m_strAppName = lpszAppName;
    g_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_pApp == this) g_pApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
    m_nExitCode = QApplication::exec();
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    SaveProfileOnce();
    return m_nExitCode;
}

void CWinApp::OnMainWindowClosing() {
    SaveProfileOnce();
    AfxEndAtOnceOnSignals();
}

// Once only: a program that another one has since been started and ended
// beside must not put back its own older list.
void CWinApp::SaveProfileOnce() {
    if (m_bProfileSaved) return;
    m_bProfileSaved = true;
    SaveStdProfileSettings();
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* pTemplate) { m_templates.emplace_back(pTemplate); }

CDocument* CWinApp::OpenDocumentFile(const wchar_t* lpszFileName) {
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(lpszFileName);
}

void CWinApp::CloseAllDocuments() {
    for (const auto& pTemplate : m_templates) {
        if (CDocument* pDoc = pTemplate->GetOnlyDocument()) pDoc->OnCloseDocument();
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) const {
    bool bOptions = true;
    for (std::size_t i = 0; i < m_args.size(); ++i) {
        const std::wstring& arg = m_args[i];
        if (bOptions && arg == L"--") {
            bOptions = false;
            continue;
        }
        // "-" alone names a file, as it does for other programs.
        const BOOL bFlag = bOptions && arg.size() > 1 && arg.front() == L'-';
        rCmdInfo.ParseParam(bFlag ? arg.c_str() + 1 : arg.c_str(), bFlag, i + 1 == m_args.size());
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    BOOL bDone = FALSE;
    switch (rCmdInfo.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            // The program's own ID_FILE_NEW entry, when it has one, decides.
            if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr)) OnFileNew();
            bDone = m_pMainWnd != nullptr;
            break;
        case CCommandLineInfo::FileOpen: bDone = OpenDocumentFile(rCmdInfo.m_strFileName.c_str()) != nullptr; break;
        case CCommandLineInfo::FileNothing: return TRUE;
        case CCommandLineInfo::AppHelp:
            PrintAnswer(CCommandLineInfo::GetUsage(ProgramName(), m_strAppName));
            return FALSE;
        case CCommandLineInfo::AppVersion:
            PrintAnswer(m_strAppName + L" " + FromQString(QCoreApplication::applicationVersion()) + L"\n");
            return FALSE;
        case CCommandLineInfo::AppBadArguments:
            Print(stderr, ProgramName() + L": " + rCmdInfo.m_strError + L"\nTry '" + ProgramName() +
                              L" --help' for more information.\n");
            m_nExitCode = kExitBadArguments;
            return FALSE;
    }
    if (!bDone) m_nExitCode = kExitFailure;
    return bDone;
}

void CWinApp::PrintAnswer(const std::wstring& text) {
    // An answer that did not arrive (a full disk, a reader that has gone)
    // must not look like one that did. A closed standard output was put
    // onto /dev/null, where every write succeeds.
    const bool bClosed = AfxWasStreamClosed(STDOUT_FILENO);
    if (!bClosed && Print(stdout, text)) return;
    const int nError = bClosed ? EBADF : errno;
    Print(stderr, ProgramName() + L": write error: " + AfxFileNameFromBytes(std::strerror(nError)) + L"\n");
    m_nExitCode = kExitFailure;
}

void CWinApp::SetRegistryKey(const wchar_t* lpszRegistryKey) {
    m_strRegistryKey = lpszRegistryKey;
    QCoreApplication::setOrganizationName(ToQString(m_strRegistryKey));
    QCoreApplication::setApplicationName(ToQString(m_strAppName));
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    m_nMaxMRU = nMaxMRU;
    m_recentFiles.clear();
    m_bProfileUsable = false;
    const ProfilePlace place = FindProfilePlace(ToQString(m_strRegistryKey), ToQString(m_strAppName));
    if (place.path.isEmpty()) {
        Say(L"no place for the profile (" + place.why + L"); recent files are not kept");
        return;
    }
    const ProfileGroup group = RecentFileGroup(m_nMaxMRU);
    const ProfileEntries read = ReadProfileEntries(place.path, group);
    if (read.bRefused) {
        Say(L"the profile " + FromQString(place.path) + L" is left as it is: " + read.why);
        return;
    }
    m_bProfileUsable = true;
    for (const QString& key : group.keys) {
        const auto it = read.values.find(key);
        const std::wstring file = it != read.values.end() ? FileNameFromProfileValue(it->second) : L"";
        if (!file.empty()) m_recentFiles.push_back(file);
    }
}

void CWinApp::SaveStdProfileSettings() const {
    if (m_nMaxMRU == 0 || !m_bProfileUsable) return;
    const ProfilePlace place = FindProfilePlace(ToQString(m_strRegistryKey), ToQString(m_strAppName));
    const ProfileGroup group = RecentFileGroup(m_nMaxMRU);
    std::vector<std::pair<QString, QByteArray>> entries;
    for (std::size_t i = 0; i < m_recentFiles.size(); ++i) {
        entries.emplace_back(group.keys[qsizetype(i)], FileNameToProfileValue(m_recentFiles[i]));
    }
    std::wstring why = place.path.isEmpty() ? place.why : L"";
    if (why.empty() && !entries.empty()) why = MakeProfileFolders(place);
    if (why.empty()) why = ReplaceProfileEntries(place.path, group, entries);
    if (!why.empty()) Say(L"the recent-file list was not saved to " + FromQString(place.path) + L": " + why);
}

void CWinApp::AddToRecentFileList(const std::wstring& pathName) {
    if (m_nMaxMRU == 0) return;
    std::erase(m_recentFiles, pathName);
    m_recentFiles.insert(m_recentFiles.begin(), pathName);
    if (m_recentFiles.size() > m_nMaxMRU) m_recentFiles.resize(m_nMaxMRU);
}

void CWinApp::OnFileNew() {
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    std::wstring pathName;
    if (AfxGetFileName(TRUE, L"", pathName)) OpenDocumentFile(pathName.c_str());
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd != nullptr) m_pMainWnd->SendMessage(WM_CLOSE);
}
