// One pane of a status bar: a label whose sunken frame lies on whole device
// pixels at any scale factor, where Qt's own would come out one pixel on
// one side and two on the other.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QLabel>

class CStatusPane : public QLabel {
public:
    explicit CStatusPane(QWidget* pParent);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};
