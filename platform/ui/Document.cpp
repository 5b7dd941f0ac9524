#include "platform/ui/Document.h"

#include <algorithm>

#include "platform/ui/View.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument() = default;

CDocument::~CDocument() {
    for (CView* pView : m_views) pView->m_pDocument = nullptr;
}

void CDocument::SetTitle(const std::wstring& title) {
    m_strTitle = title;
    for (CView* pView : m_views) pView->OnDocumentTitleChanged();
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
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
