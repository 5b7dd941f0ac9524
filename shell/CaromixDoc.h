// CCaromixDoc: the document, which holds nothing. Its title is the
// ball-count text that the view composes; the frame shows it. It handles no
// command of its own, so it has no message map.
#pragma once

#include "platform/ui/Document.h"

class CCaromixDoc : public CDocument {
    DECLARE_DYNCREATE(CCaromixDoc)
public:
    BOOL OnNewDocument() override;
    // Writes nothing when storing and reads nothing when loading.
    void Serialize(CArchive& ar) override;
};
