#include "platform/ui/Document.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/ui/AfxRes.h"
#include "platform/ui/Archive.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/SingleDocTemplate.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
END_MESSAGE_MAP()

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
    m_strPathName = pathName;
    SetTitle(std::filesystem::path(pathName).filename().wstring());
    CWinApp* pApp = AfxGetApp();
    if (bAddToMRU && pApp != nullptr) pApp->AddToRecentFileList(pathName);
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const std::wstring& pathName) {
    std::ifstream file(std::filesystem::path(pathName), std::ios::binary);
    if (!file) return FALSE;
    DeleteContents();
    CArchive ar(CArchive::load);
    Serialize(ar);
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const std::wstring& pathName) {
    std::ofstream file(std::filesystem::path(pathName), std::ios::binary | std::ios::trunc);
    if (!file) return FALSE;
    CArchive ar(CArchive::store);
    Serialize(ar);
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

void CDocument::OnFileSave() { DoSave(m_strPathName); }

BOOL CDocument::DoSave(const std::wstring& pathName) {
    std::wstring name = pathName;
    if (name.empty() && !AfxGetFileName(FALSE, m_strTitle, name)) return FALSE;
    if (!OnSaveDocument(name)) return FALSE;
    SetPathName(name);
    return TRUE;
}
