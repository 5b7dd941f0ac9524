/*
 * Builds Qt images from the program's resource tables: palette bitmaps come as rows of characters,
 * icons as PNG data. ButtonIcon cuts one image out of a strip through ImageFromBitmap. Column and
 * palette indices are not checked, so callers must stay within the table.
 */
#include "platform/ui/qt/ResourceImages.h"

#include <QPixmap>

namespace {

// Takes lower-case digits only; '.' would give -2, so callers test for it first.
int HexDigit(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

}  // namespace

QImage ImageFromBitmap(const RES_BITMAP& bitmap, int x, int cx) {
    QImage image(cx, bitmap.cy, QImage::Format_ARGB32);
    for (int row = 0; row < bitmap.cy; ++row) {
        const char* pszRow = bitmap.rows[std::size_t(row)];
        for (int col = 0; col < cx; ++col) {
            const char c = pszRow[x + col];
            const COLORREF cr = c == '.' ? 0 : bitmap.palette[std::size_t(HexDigit(c))];
            image.setPixel(col, row, c == '.' ? qRgba(0, 0, 0, 0) : qRgb(GetRValue(cr), GetGValue(cr), GetBValue(cr)));
        }
    }
    return image;
}

QIcon ButtonIcon(const RES_BITMAP& strip, int nIndex, int cx) {
    // With cx 16, image 2 covers columns 32 to 47.
    return QIcon(QPixmap::fromImage(ImageFromBitmap(strip, nIndex * cx, cx)));
}

QIcon IconFromResource(const RES_ICON& icon) {
    QIcon result;
    for (const RES_ICONIMAGE& image : icon.images) {
        QPixmap pixmap;
        if (pixmap.loadFromData(image.png.data(), uint(image.png.size()), "PNG")) result.addPixmap(pixmap);
    }
    return result;
}
