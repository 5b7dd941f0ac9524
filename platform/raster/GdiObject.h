// Owns at most one HGDIOBJ and frees it when destroyed.
#pragma once

#include "platform/raster/Gdi.h"

class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject();

    // Takes ownership; FALSE for nullptr or when already holding an object.
    BOOL Attach(HGDIOBJ object);
    // Gives up ownership and returns the object (nullptr when empty).
    HGDIOBJ Detach();
    // Frees the held object and leaves this empty; FALSE when empty.
    BOOL DeleteObject();
    HGDIOBJ GetSafeHandle() const;

    HGDIOBJ m_hObject = nullptr;
};
