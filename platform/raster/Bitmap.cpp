/*
 * Creates a bitmap and reads its size, both getters going through GetBitmap so that another kind
 * of object reads as 0.
 */
#include "platform/raster/Bitmap.h"

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    // A held object of any kind, not just a bitmap, refuses the call before anything is allocated.
    if (m_hObject != nullptr) return FALSE;
    return Attach(GdiBitmap::create(width, height));
}

int CBitmap::GetWidth() const {
    const HBITMAP bitmap = GetBitmap();
    return bitmap != nullptr ? bitmap->width : 0;
}

int CBitmap::GetHeight() const {
    const HBITMAP bitmap = GetBitmap();
    return bitmap != nullptr ? bitmap->height : 0;
}

HBITMAP CBitmap::GetBitmap() const {
    return m_hObject != nullptr && m_hObject->kind == GdiObject::Kind::Bitmap ? static_cast<HBITMAP>(m_hObject)
                                                                              : nullptr;
}
