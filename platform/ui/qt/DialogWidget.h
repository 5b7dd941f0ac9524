// CDialogWidget: the native window of a CDialog. The Esc key becomes the
// window object's IDCANCEL command instead of hiding the window at once:
// the dialog decides, as it does for its OK button and its close box.
// Inside platform/ui only.
#pragma once

#include <QDialog>

class CDialogWidget : public QDialog {
public:
    using QDialog::QDialog;

    void reject() override;
};
