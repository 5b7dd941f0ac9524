// Dialog units to pixels with the metrics of a dialog's font: 4 horizontal
// units are the font's average character width, 8 vertical units its
// height. Inside platform/ui only.
#pragma once

#include <QFont>
#include <QRect>

class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);

    int X(int nUnits) const;
    int Y(int nUnits) const;
    QRect Rect(int x, int y, int cx, int cy) const;

private:
    int m_nBaseX;  // the average width of the letters
    int m_nBaseY;  // the height of a line
};
