/*
 * Keeps a handle under one owner from Attach() until it is detached or freed.
 */
#include "platform/raster/GdiObject.h"

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ object) {
    if (object == nullptr || m_hObject != nullptr) return FALSE;
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

// Detaching first leaves m_hObject null, so a second call frees nothing.
BOOL CGdiObject::DeleteObject() { return ::DeleteObject(Detach()); }

HGDIOBJ CGdiObject::GetSafeHandle() const { return m_hObject; }
