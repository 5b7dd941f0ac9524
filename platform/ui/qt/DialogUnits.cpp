/*
 * Measures a font once in the constructor, then converts dialog units by scaling and rounding.
 */
#include "platform/ui/qt/DialogUnits.h"

#include <QFontMetrics>

namespace {

// a * b / c, rounded to the nearest (halves away from zero).
int MulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    // Division drops the fraction, so half of c is added away from zero first: 7 units at base 6
    // give (42 + 2) / 4 = 11, and -7 give -11.
    return int((product >= 0 ? product + c / 2 : product - c / 2) / c);
}

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kLetterCount = 52;

}  // namespace

CDialogUnits::CDialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    m_nBaseX = MulDiv(metrics.horizontalAdvance(QString::fromLatin1(kLetters)), 1, kLetterCount);
    m_nBaseY = metrics.height();
}

int CDialogUnits::X(int nUnits) const { return MulDiv(nUnits, m_nBaseX, 4); }

int CDialogUnits::Y(int nUnits) const { return MulDiv(nUnits, m_nBaseY, 8); }

QRect CDialogUnits::Rect(int x, int y, int cx, int cy) const { return QRect(X(x), Y(y), X(cx), Y(cy)); }
