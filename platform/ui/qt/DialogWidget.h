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

    // A dialog of one size: the window system is told so (minimum = maximum,
    // no maximise button). A compositor may still maximise it or make it
    // fullscreen, and on Wayland the client must then take the size it is
    // given: the window grows, the controls keep their size and places at
    // the top left, and the dialog's background fills the rest. Back in the
    // normal state the window is of its one size again.
    void SetFixedClientSize(const QSize& size);

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    QSize m_fixedSize;  // empty for a dialog that may be resized
};
