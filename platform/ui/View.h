// CView: a window that shows a document. Commands that the view does not
// handle go on to its document. A view made by its frame joins the
// document of the creation context, paints through OnDraw, and frees
// itself when its window is destroyed.
#pragma once

#include "platform/ui/Wnd.h"

class CDC;
class CDocument;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // Called when the view is first attached to its document and whenever a
    // document is opened into it, before it is shown. The base invalidates
    // the view, so that a paint follows.
    virtual void OnInitialUpdate();
    virtual void OnDraw(CDC* pDC) = 0;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    CView();
    DECLARE_MESSAGE_MAP()

    int OnCreate(LPCREATESTRUCT lpcs);
    // Draws the view with OnDraw onto a DC of its client area.
    void OnPaint();

    // The document's title changed; the frame that shows it follows.
    virtual void OnDocumentTitleChanged();

    void OnNcDestroy() override;
    void PostNcDestroy() override;

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
