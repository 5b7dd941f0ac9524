// CSingleDocTemplate: ties a document class, a frame class and a view class
// to one resource id, and keeps at most one document open at a time, in
// one frame with one view.
//
// GUI thread only.
#pragma once

#include <string>

#include "platform/core/CmdTarget.h"

class CDocument;
class CFrameWnd;

class CSingleDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    // The fields of the document string (string nIDResource), separated by
    // line breaks.
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                       const CRuntimeClass* pViewClass);
    // Closes the document that is still open.
    ~CSingleDocTemplate() override;

    // FALSE, leaving rString empty, when the field is empty or missing.
    BOOL GetDocString(std::wstring& rString, DocStringIndex index) const;

    // Makes the document new (no path) or reads it from the file, creating
    // it with its frame and view the first time, and shows it in the frame
    // after the views' initial update. Null on failure; a document and
    // frame made by this call are gone again then.
    CDocument* OpenDocumentFile(const wchar_t* lpszPathName, BOOL bMakeVisible = TRUE);

    CDocument* GetOnlyDocument() const { return m_pOnlyDoc; }
    // The document is going away.
    void RemoveDocument(CDocument* pDoc);

private:
    CDocument* CreateNewDocument();
    CFrameWnd* CreateNewFrame(CDocument* pDoc);
    void SetDefaultTitle(CDocument* pDoc) const;

    const UINT m_nIDResource;
    const CRuntimeClass* const m_pDocClass;
    const CRuntimeClass* const m_pFrameClass;
    const CRuntimeClass* const m_pViewClass;
    std::wstring m_strDocStrings;
    CDocument* m_pOnlyDoc = nullptr;
};
