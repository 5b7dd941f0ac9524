// CDocument: the data of the single document, its title, its file and its
// views. The document's own data goes through Serialize; the framework
// opens and creates the files around it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/CmdTarget.h"

class CArchive;
class CSingleDocTemplate;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const std::wstring& GetTitle() const { return m_strTitle; }
    // Sets the title and lets the frames of the views show it.
    virtual void SetTitle(const std::wstring& title);

    const std::wstring& GetPathName() const { return m_strPathName; }
    // The document's file from now on, as an absolute path; its title
    // becomes the file's name, and the file joins the recent-file list when
    // bAddToMRU is set.
    virtual void SetPathName(const std::wstring& pathName, BOOL bAddToMRU = TRUE);

    // Prepares a new, empty document. FALSE on failure.
    virtual BOOL OnNewDocument();
    // Reads the document from the file. FALSE, after a message that says
    // why and with the document as it was, when it cannot be read.
    virtual BOOL OnOpenDocument(const std::wstring& pathName);
    // Writes the document to the file, atomically: a file that was there
    // stays whole until the new one replaces it complete. FALSE, after a
    // message that says why, when it cannot be written.
    virtual BOOL OnSaveDocument(const std::wstring& pathName);
    // Destroys the frames of the views (and so the views), then frees the
    // document when m_bAutoDelete is set.
    virtual void OnCloseDocument();
    virtual void Serialize(CArchive& ar);
    virtual void DeleteContents();

    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    const std::vector<CView*>& GetViews() const { return m_views; }

    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    // Whether OnCloseDocument frees the document. The framework creates
    // documents on the heap and leaves this set.
    BOOL m_bAutoDelete = TRUE;

protected:
    DECLARE_MESSAGE_MAP()

    // Save: to a file that the user names in the save dialog, which offers
    // the document's file (or its title) and asks before it replaces a file.
    void OnFileSave();
    // FALSE when the user cancels or the file cannot be written.
    BOOL DoSave();

private:
    friend class CSingleDocTemplate;
    std::wstring m_strTitle;
    std::wstring m_strPathName;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_views;
    CSingleDocTemplate* m_pDocTemplate = nullptr;
};
