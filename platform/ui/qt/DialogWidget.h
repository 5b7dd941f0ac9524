// CDialogWidget: the native window of a CDialog. The Esc key becomes the
// window object's IDCANCEL command instead of hiding the window at once:
// the dialog decides, as it does for its OK button and its close box.
// Inside platform/ui only.
#pragma once

#include <QDialog>

#include "platform/ui/qt/OneSizeStates.h"

class CDialogWidget : public QDialog {
public:
    using QDialog::QDialog;

    void reject() override;

    // A dialog of one size: the window system is told so (minimum = maximum,
    // no maximise button), and it keeps its controls whole through what a
    // compositor may set anyway (COneSizeStates).
    void SetFixedClientSize(const QSize& size);

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    bool m_bOneSize = false;  // false for a dialog that may be resized
    COneSizeStates m_states;
};
