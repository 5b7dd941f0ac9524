/*
 * Shows a modal QMessageBox and translates between Win32 flags and results and Qt's buttons and
 * icons. The low four bits of nType choose the buttons through kButtonSets, the next four the icon
 * through IconOf, and kResults turns the clicked button back into an ID value. The overload that
 * takes a string id loads the text and calls the other.
 */
#include "platform/ui/MessageBox.h"

#include <QEvent>
#include <QMessageBox>
#include <iterator>

#include "platform/ui/AfxRes.h"
#include "platform/ui/ResourceHandle.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/NativeWindow.h"
#include "platform/ui/qt/OneSizeStates.h"
#include "platform/ui/qt/QtText.h"

namespace {

struct ButtonSet {
    UINT nType;
    QMessageBox::StandardButtons buttons;
};

const ButtonSet kButtonSets[] = {
    {MB_OK, QMessageBox::Ok},
    {MB_OKCANCEL, QMessageBox::Ok | QMessageBox::Cancel},
    {MB_ABORTRETRYIGNORE, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore},
    {MB_YESNOCANCEL, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
    {MB_YESNO, QMessageBox::Yes | QMessageBox::No},
    {MB_RETRYCANCEL, QMessageBox::Retry | QMessageBox::Cancel},
};

struct ButtonResult {
    QMessageBox::StandardButton button;
    int nResult;
};

// Each button used in kButtonSets needs an entry here; a click on one without it would be reported
// as IDCANCEL.
const ButtonResult kResults[] = {
    {QMessageBox::Ok, IDOK},       {QMessageBox::Cancel, IDCANCEL}, {QMessageBox::Abort, IDABORT},
    {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}, {QMessageBox::Yes, IDYES},
    {QMessageBox::No, IDNO},
};

// A message box is of the one size it fits its text to, and keeps it
// through what a compositor may set.
class CMessageBoxWidget : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // The base class handles the event first, so m_states acts on the box after Qt has taken in
    // the change.
    void changeEvent(QEvent* pEvent) override {
        QMessageBox::changeEvent(pEvent);
        if (pEvent->type() == QEvent::WindowStateChange) m_states.OnStateChange(this);
    }
    void resizeEvent(QResizeEvent* pEvent) override {
        QMessageBox::resizeEvent(pEvent);
        m_states.OnResize(this);
    }

private:
    COneSizeStates m_states;
};

QMessageBox::Icon IconOf(UINT nType) {
    // The mask drops the button bits: MB_YESNO | MB_ICONQUESTION is 0x24, which leaves 0x20 here
    // and 0x04 for the button table.
    switch (nType & 0xF0) {
        case MB_ICONSTOP: return QMessageBox::Critical;
        case MB_ICONQUESTION: return QMessageBox::Question;
        case MB_ICONEXCLAMATION: return QMessageBox::Warning;
        case MB_ICONINFORMATION: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int AfxMessageBox(const std::wstring& text, UINT nType) {
    // A button type that is not in the table keeps this default, a box with OK alone.
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    for (const ButtonSet& set : kButtonSets) {
        if (set.nType == (nType & 0x0F)) buttons = set.buttons;
    }
    QWidget* pParent = CNativeWindow::WidgetOf(AfxGetMainWnd());
    const CWinApp* pApp = AfxGetApp();
    CMessageBoxWidget box(IconOf(nType), ToQString(pApp != nullptr ? pApp->m_strAppName : L""), ToQString(text),
                          buttons, pParent);
    // For standard buttons exec returns the StandardButton value, not an index, so it can be
    // compared with the table directly.
    const int clicked = box.exec();
    for (const ButtonResult& r : kResults) {
        if (r.button == clicked) return r.nResult;
    }
    return IDCANCEL;  // closed without a button
}

int AfxMessageBox(UINT nIDPrompt, UINT nType) {
    std::wstring text;
    AfxLoadString(nIDPrompt, text);
    return AfxMessageBox(text, nType);
}
