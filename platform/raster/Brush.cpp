/*
 * Makes brushes into m_hObject and reads them back through GetBrush, which checks the kind first.
 */
#include "platform/raster/Brush.h"

BOOL CBrush::CreateSolidBrush(COLORREF colour) {
    // Tested before creating, so a refusal leaves no new brush without an owner.
    if (m_hObject != nullptr) return FALSE;
    return Attach(::CreateSolidBrush(colour));
}

BOOL CBrush::CreateHatchBrush(int style, COLORREF colour) {
    if (m_hObject != nullptr) return FALSE;
    return Attach(::CreateHatchBrush(style, colour));
}

int CBrush::GetLogBrush(LOGBRUSH* logBrush) const {
    const HBRUSH brush = GetBrush();
    if (brush == nullptr || logBrush == nullptr) return 0;
    *logBrush = brush->log;
    return int(sizeof(LOGBRUSH));
}

HBRUSH CBrush::GetBrush() const {
    // static_cast checks nothing itself, so the kind must match first.
    return m_hObject != nullptr && m_hObject->kind == GdiObject::Kind::Brush ? static_cast<HBRUSH>(m_hObject) : nullptr;
}
