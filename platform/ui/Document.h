// CDocument: the data of the single document, its title and its views.
#pragma once

#include <string>
#include <vector>

#include "platform/core/CmdTarget.h"

class CArchive;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const std::wstring& GetTitle() const { return m_strTitle; }
    // Sets the title and lets the frames of the views show it.
    virtual void SetTitle(const std::wstring& title);

    // Prepares a new, empty document. FALSE on failure.
    virtual BOOL OnNewDocument();
    virtual void Serialize(CArchive& ar);
    virtual void DeleteContents();

    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    const std::vector<CView*>& GetViews() const { return m_views; }

private:
    std::wstring m_strTitle;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_views;
};
