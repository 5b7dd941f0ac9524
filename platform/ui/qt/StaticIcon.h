// CStaticIcon: a dialog's static icon control. It shows the icon's picture
// that comes in the size of its place in device pixels, or else the
// picture at the whole multiple of its size that covers most of the place,
// centred and never interpolated, at any scale factor. Its pixmap is the
// picture at the control's own size.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <vector>

class CStaticIcon : public QLabel {
public:
    // cx is the control's side.
    CStaticIcon(const QIcon& icon, int cx, QWidget* pParent);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    std::vector<QImage> m_pictures;  // every size of the icon, smallest first
};
