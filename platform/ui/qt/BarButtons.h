// CBarButtons: the Qt side of a toolbar's buttons. While the pointer rests
// on a button, the frame's status bar shows the button's prompt (with
// CBRS_FLYBY); its tooltip shows only with CBRS_TOOLTIPS. It keeps the bar's
// height while the bar lies horizontally, the buttons' images at their size,
// and draws the images and the separators' lines on whole device pixels
// (CButtonImageStyle, CBarSeparatorStyle).
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QObject>
#include <QToolBar>

#include "platform/ui/qt/BarSeparatorStyle.h"
#include "platform/ui/qt/ButtonImageStyle.h"

class CBarButtons : public QObject {
public:
    // Lives as long as pToolBar, the bar's widget.
    explicit CBarButtons(QToolBar* pToolBar);

    // Adds the button of pAction: a flat button when bFlat.
    void AddButton(QAction* pAction, bool bFlat);
    // Adds a separator after the buttons so far.
    void AddSeparator();
    // At least the images' height; 0: the height that the buttons need.
    void SetHeight(int cyHeight);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void ApplyHeight();

    QToolBar* m_pToolBar;
    CButtonImageStyle* m_pImageStyle;       // the buttons' style, owned by this object
    CBarSeparatorStyle* m_pSeparatorStyle;  // the separators' style, owned by this object
    QMargins m_styleMargins;                // the margins that the style gives the buttons' row
    int m_cyHeight = 0;
};
