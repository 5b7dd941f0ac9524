// The common base of everything an HGDIOBJ can point to, so DeleteObject
// can free any of them.
#pragma once

struct GdiObject {
    // What the handle points to, told without a dynamic_cast: a frame asks
    // it several times for each ball it draws.
    enum class Kind { Brush, Bitmap };

    explicit GdiObject(Kind what) : kind(what) {}
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    virtual ~GdiObject();

    const Kind kind;
};

using HGDIOBJ = GdiObject*;
