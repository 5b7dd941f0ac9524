/*
 * Opens a document by building it with its frame and view from run-time classes, or by reusing the
 * one already open. OpenDocumentFile leads: CreateNewDocument records the document in m_pOnlyDoc,
 * CreateNewFrame passes it on in a creation context, the document is made new or read, and the
 * frame's initial update comes last, when there is content to show. RemoveDocument clears
 * m_pOnlyDoc, so that the next open builds everything again.
 */
#include "platform/ui/SingleDocTemplate.h"

#include <vector>

#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ResourceHandle.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CCmdTarget)

namespace {
// The title of a new document whose document string names no default.
constexpr const wchar_t* kUntitled = L"Untitled";
}  // namespace

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {
    AfxLoadString(nIDResource, m_strDocStrings);
}

CSingleDocTemplate::~CSingleDocTemplate() {
    // The document points back to this template, so it is closed while the template's members
    // still exist.
    if (m_pOnlyDoc != nullptr) m_pOnlyDoc->OnCloseDocument();
}

// Skips one line break per index, then takes the text up to the next. In "\nDraw\nDrawing",
// docName (1) starts at 1 and ends before the break at 5, giving "Draw"; filterName (3) runs out
// of breaks and gives FALSE.
BOOL CSingleDocTemplate::GetDocString(std::wstring& rString, DocStringIndex index) const {
    std::size_t begin = 0;
    for (int i = 0; i < index && begin != std::wstring::npos; ++i) {
        begin = m_strDocStrings.find(L'\n', begin);
        if (begin != std::wstring::npos) ++begin;
    }
    // In the last field the inner find gives npos; the length is then larger than what remains,
    // and substr stops at the end.
    rString =
        begin == std::wstring::npos ? L"" : m_strDocStrings.substr(begin, m_strDocStrings.find(L'\n', begin) - begin);
    return !rString.empty();
}

CDocument* CSingleDocTemplate::CreateNewDocument() {
    CObject* pObject = m_pDocClass != nullptr ? m_pDocClass->CreateObject() : nullptr;
    if (pObject == nullptr) return nullptr;
    // The run-time class may make any CObject, so its kind is checked before the static_cast
    // relies on it.
    if (!pObject->IsKindOf(RUNTIME_CLASS(CDocument))) {
        delete pObject;
        return nullptr;
    }
    auto* pDoc = static_cast<CDocument*>(pObject);
    pDoc->m_pDocTemplate = this;
    m_pOnlyDoc = pDoc;
    return pDoc;
}

CFrameWnd* CSingleDocTemplate::CreateNewFrame(CDocument* pDoc) {
    CObject* pObject = m_pFrameClass != nullptr ? m_pFrameClass->CreateObject() : nullptr;
    if (pObject == nullptr) return nullptr;
    if (!pObject->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        delete pObject;
        return nullptr;
    }
    auto* pFrame = static_cast<CFrameWnd*>(pObject);
    // CView::OnCreate reads m_pCurrentDoc from this context to join the document.
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = this;
    // On failure the frame has freed itself.
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
    return pFrame;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDoc) const {
    std::wstring title;
    if (!GetDocString(title, docName)) title = kUntitled;
    pDoc->SetTitle(title);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const wchar_t* lpszPathName, BOOL bMakeVisible) {
    CWinApp* pApp = AfxGetApp();
    CDocument* pDoc = m_pOnlyDoc;
    CFrameWnd* pFrame = nullptr;
    const bool bCreated = pDoc == nullptr;
    if (bCreated) {
        pDoc = CreateNewDocument();
        if (pDoc == nullptr) return nullptr;
        pFrame = CreateNewFrame(pDoc);
        if (pFrame == nullptr) {
            delete pDoc;
            return nullptr;
        }
    } else {
        // An open document leads to its frame through its first view; without a view there is
        // nowhere to show it.
        const std::vector<CView*>& views = pDoc->GetViews();
        pFrame = views.empty() ? nullptr : views.front()->GetParentFrame();
        if (pFrame == nullptr) return nullptr;
    }
    BOOL bOk = FALSE;
    if (lpszPathName == nullptr) {
        SetDefaultTitle(pDoc);
        bOk = pDoc->OnNewDocument();
    } else {
        bOk = pDoc->OnOpenDocument(lpszPathName);
    }
    if (!bOk) {
        // A reused document and its frame stay open when the new content fails to load.
        if (bCreated) pDoc->OnCloseDocument();  // takes the new frame with it
        return nullptr;
    }
    // Set after success only, so a failed open does not store its path here.
    if (lpszPathName != nullptr) pDoc->SetPathName(lpszPathName);
    if (bCreated && pApp != nullptr && pApp->m_pMainWnd == nullptr) pApp->m_pMainWnd = pFrame;
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
    return pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
    if (m_pOnlyDoc == pDoc) m_pOnlyDoc = nullptr;
}
