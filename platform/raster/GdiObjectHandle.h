// The common base of everything an HGDIOBJ can point to, so DeleteObject
// can free any of them.
#pragma once

struct GdiObject {
    GdiObject() = default;
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    virtual ~GdiObject();
};

using HGDIOBJ = GdiObject*;
