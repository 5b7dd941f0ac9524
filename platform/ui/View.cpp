/*
 * Ties a window to a document for as long as the window lives. OnCreate joins the document,
 * OnNcDestroy detaches the view from its frame, PostNcDestroy deletes it, and the destructor
 * leaves the document.
 */
#include "platform/ui/View.h"

#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView() {
    if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
}

void CView::OnInitialUpdate() { Invalidate(); }

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) { return CWnd::PreCreateWindow(cs); }

int CView::OnCreate(LPCREATESTRUCT lpcs) {
    const auto* pContext = static_cast<const CCreateContext*>(lpcs->lpCreateParams);
    // A view created without a context has no document yet, and its commands then stop at the
    // view.
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr) pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnPaint() {
    CDC* pDC = GetDC();
    OnDraw(pDC);
    ReleaseDC(pDC);
}

void CView::OnDocumentTitleChanged() {
    if (CFrameWnd* pFrame = GetParentFrame()) pFrame->OnUpdateFrameTitle(TRUE);
}

void CView::OnNcDestroy() {
    CFrameWnd* pFrame = GetParentFrame();
    // Done before the base call, while the view still exists, so that the frame keeps no pointer
    // to a deleted view.
    if (pFrame != nullptr && pFrame->GetActiveView() == this) pFrame->SetActiveView(nullptr);
    CWnd::OnNcDestroy();
}

// The view must therefore come from new.
void CView::PostNcDestroy() { delete this; }
