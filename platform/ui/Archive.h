// CArchive: the direction in which a document's Serialize runs. A document
// with data would read or write it through the archive; the framework
// opens and creates the file around the call.
#pragma once

#include "platform/WinDef.h"

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1 };

    explicit CArchive(UINT nMode) : m_nMode(nMode) {}

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }

private:
    UINT m_nMode;
};
