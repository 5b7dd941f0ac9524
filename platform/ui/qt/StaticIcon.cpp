#include "platform/ui/qt/StaticIcon.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "platform/ui/qt/DevicePixels.h"

namespace {

struct Magnified {
    QImage picture;
    int nTimes;
};

// The picture and the whole multiple of its size that cover the most of
// size; of two that cover as much, the one magnified less, which was drawn
// for that size. The smallest picture, as it is, where none fits.
Magnified Fitting(const std::vector<QImage>& pictures, QSize size) {
    Magnified best{pictures.front(), 1};
    qint64 nBest = 0;
    for (const QImage& picture : pictures) {
        const int nTimes = std::min(size.width() / picture.width(), size.height() / picture.height());
        const qint64 nCovered = qint64(nTimes) * nTimes * picture.width() * picture.height();
        if (nTimes >= 1 && (nCovered > nBest || (nCovered == nBest && nTimes < best.nTimes))) {
            best = {picture, nTimes};
            nBest = nCovered;
        }
    }
    return best;
}

}  // namespace

CStaticIcon::CStaticIcon(const QIcon& icon, int cx, QWidget* pParent) : QLabel(pParent) {
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    for (const QSize size : sizes) m_pictures.push_back(icon.pixmap(size, 1.0).toImage());
    setPixmap(icon.pixmap(QSize(cx, cx), 1.0));
}

void CStaticIcon::paintEvent(QPaintEvent*) {
    if (m_pictures.empty()) return;
    QPainter painter(this);
    const QRect rcDevice = DeviceRect(painter, rect());
    Magnified shown = Fitting(m_pictures, rcDevice.size());
    if (!isEnabled()) {
        QStyleOption option;
        option.initFrom(this);
        shown.picture =
            style()->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(shown.picture), &option).toImage();
    }
    DrawMagnified(painter, rcDevice, shown.picture, shown.nTimes);
}
