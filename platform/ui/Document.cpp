#include "platform/ui/Document.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/FileName.h"
#include "platform/ui/AfxRes.h"
#include "platform/ui/Archive.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FileKind.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ReplaceFile.h"
#include "platform/ui/SingleDocTemplate.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
END_MESSAGE_MAP()

namespace {

// The framework's message when a file cannot be read or written.
void ReportFileError(const wchar_t* pszWhat, const std::wstring& pathName, const std::wstring& reason) {
    AfxMessageBox(std::wstring(L"Cannot ") + pszWhat + L" the file \"" + pathName + L"\".\n" + reason,
                  MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

CDocument::CDocument() = default;

CDocument::~CDocument() {
    for (CView* pView : m_views) pView->m_pDocument = nullptr;
    if (m_pDocTemplate != nullptr) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const std::wstring& title) {
    m_strTitle = title;
    for (CView* pView : m_views) pView->OnDocumentTitleChanged();
}

void CDocument::SetPathName(const std::wstring& pathName, BOOL bAddToMRU) {
    // The recent-file list must name the file wherever the program runs later.
    // Paths as the file system's bytes, so that a name that is not UTF-8
    // keeps naming its file.
    const std::filesystem::path path(AfxFileNameToBytes(pathName));
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    m_strPathName = error ? pathName : AfxFileNameFromBytes(absolute.native());
    SetTitle(AfxFileNameFromBytes(path.filename().native()));
    CWinApp* pApp = AfxGetApp();
    if (bAddToMRU && pApp != nullptr) pApp->AddToRecentFileList(m_strPathName);
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const std::wstring& pathName) {
    // The document reads nothing; what matters is that the file is one that
    // can be read, which is checked without ever waiting on it.
    const std::wstring why = AfxWhyNotReadable(AfxFileNameToBytes(pathName));
    if (!why.empty()) {
        ReportFileError(L"open", pathName, why);
        return FALSE;
    }
    DeleteContents();
    CArchive ar(CArchive::load);
    Serialize(ar);
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const std::wstring& pathName) {
    const std::string bytes = AfxFileNameToBytes(pathName);
    std::wstring why = AfxWhyNotReplaceable(bytes);
    if (why.empty()) {
        // The document holds nothing that it would write.
        CArchive ar(CArchive::store);
        Serialize(ar);
        why = AfxReplaceFile(bytes, {});
    }
    if (!why.empty()) {
        ReportFileError(L"save", pathName, why);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    // The views' tear-down may end up here again; the document must last
    // until every frame is gone.
    const BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    while (!m_views.empty()) {
        CView* pView = m_views.front();
        if (CFrameWnd* pFrame = pView->GetParentFrame()) {
            pFrame->DestroyWindow();  // destroys the view as well
        } else {
            pView->DestroyWindow();
        }
        // A view without a window stays alive; it only leaves the document.
        if (!m_views.empty() && m_views.front() == pView) RemoveView(pView);
    }
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    if (m_bAutoDelete) delete this;
}

void CDocument::Serialize(CArchive& /*ar*/) {}

void CDocument::DeleteContents() {}

void CDocument::AddView(CView* pView) {
    if (std::find(m_views.begin(), m_views.end(), pView) != m_views.end()) return;
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView) {
    const auto it = std::find(m_views.begin(), m_views.end(), pView);
    if (it == m_views.end()) return;
    m_views.erase(it);
    pView->m_pDocument = nullptr;
}

void CDocument::OnFileSave() { DoSave(); }

BOOL CDocument::DoSave() {
    // Always through the dialog: the document's file may be one that was
    // opened, whose content the document does not hold, and writing the
    // document over it unasked would destroy that content.
    std::wstring name;
    if (!AfxGetFileName(FALSE, m_strPathName.empty() ? m_strTitle : m_strPathName, name)) return FALSE;
    if (!OnSaveDocument(name)) return FALSE;
    SetPathName(name);
    return TRUE;
}
