// CView: a window that shows a document. Commands that the view does not
// handle go on to its document.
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
    // document is opened into it, before it is shown.
    virtual void OnInitialUpdate();
    virtual void OnDraw(CDC* pDC) = 0;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    CView();

    // The document's title changed; the frame that shows it may follow.
    virtual void OnDocumentTitleChanged();

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
