/*
 * Builds a dialog window and its controls from a template resource and runs it modeless or modal.
 * Create attaches the window, then a CDialogItem for each control, and only then sends
 * WM_INITDIALOG, which DefWindowProc turns into OnInitDialog and so into UpdateData(FALSE).
 * DoModal wraps Create, the QDialog loop and DestroyWindow, and EndDialog supplies the loop's
 * result. The close box joins the Cancel path as an IDCANCEL command.
 */
#include "platform/ui/Dialog.h"

#include <QDialog>
#include <QScreen>

#include "platform/ui/AfxRes.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ResourceHandle.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/qt/DialogBuilder.h"
#include "platform/ui/qt/DialogUnits.h"
#include "platform/ui/qt/IconImage.h"
#include "platform/ui/qt/NativeWindow.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

namespace {

// The window object of a control until DDX_Control takes it over.
class CDialogItem : public CWnd {
public:
    BOOL CreateItem(CWnd* pDialog, const RES_DLGITEM& item, const RES_DIALOG& dialog) {
        CNativeWindow* hWnd = CreateDialogItem(this, pDialog->m_hWnd, item, dialog);
        if (hWnd == nullptr) return FALSE;
        CREATESTRUCT cs;
        cs.lpszClass = item.pszClass;
        cs.lpszName = item.pszText;
        cs.style = LONG(item.style);
        cs.hwndParent = pDialog->m_hWnd;
        // For a child window hMenu carries the control's id, as in Win32.
        cs.hMenu = item.nID;
        return AttachNative(hWnd, cs);
    }
};

QDialog* DialogOf(const CWnd* pWnd) { return qobject_cast<QDialog*>(CNativeWindow::WidgetOf(pWnd)); }

}  // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    const RESOURCE_MODULE* pModule = AfxGetResourceHandle();
    const RES_DIALOG* pTemplate = pModule != nullptr ? pModule->FindDialog(nIDTemplate) : nullptr;
    // Checked before the members are assigned, so a refused call leaves the stored template id and
    // parent as they were.
    if (pTemplate == nullptr || m_hWnd != nullptr) return FALSE;
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    CWnd* pOwner = pParentWnd != nullptr ? pParentWnd : AfxGetMainWnd();
    CREATESTRUCT cs;
    cs.style = LONG(pTemplate->style);
    cs.lpszName = pTemplate->pszCaption;
    cs.hwndParent = pOwner != nullptr ? pOwner->m_hWnd : nullptr;
    if (!AttachNative(CreateDialogWindow(this, *pTemplate, CNativeWindow::WidgetOf(pOwner)), cs)) return FALSE;
    m_items.clear();
    for (const RES_DLGITEM& item : pTemplate->items) {
        auto pItem = std::make_unique<CDialogItem>();
        if (!pItem->CreateItem(this, item, *pTemplate)) {
            // One control that cannot be made undoes the whole dialog, so callers do not see a
            // partly filled window.
            DestroyWindow();
            return FALSE;
        }
        m_items.push_back(std::move(pItem));
    }
    // Sent last, because DDX_Control finds the controls by id and they must exist by then. FALSE
    // means that OnInitDialog has placed the focus itself.
    if (SendMessage(WM_INITDIALOG) != FALSE) FocusFirstTabStop();
    return TRUE;
}

void CDialog::FocusFirstTabStop() {
    for (const auto& pItem : m_items) {
        // An item taken over by DDX_Control has its window in a member now.
        const CWnd* pControl = pItem->m_hWnd != nullptr ? pItem.get() : GetDlgItem(int(pItem->GetDlgCtrlID()));
        QWidget* pWidget = CNativeWindow::WidgetOf(pControl);
        const DWORD dwStyle = pControl != nullptr ? pControl->GetStyle() : 0;
        // Visibility is read from the style: the dialog is still hidden here, so
        // QWidget::isVisible would be false for its controls.
        if (pWidget != nullptr && (dwStyle & WS_TABSTOP) != 0 && (dwStyle & WS_VISIBLE) != 0 && pWidget->isEnabled()) {
            pWidget->setFocus();
            return;
        }
    }
}

INT_PTR CDialog::DoModal() {
    if (!Create(m_nIDTemplate, m_pParentWnd)) return -1;
    QDialog* pDialog = DialogOf(this);
    // Centred on its owner, as modal boxes appear on the desktop.
    const QWidget* pOwner = pDialog->parentWidget();
    const QRect area = pOwner != nullptr ? pOwner->frameGeometry() : pDialog->screen()->geometry();
    // QRect::center rounds down: an owner frame of 800x600 at (100, 100) has its centre at (499,
    // 399), so a 300x200 dialog goes to (349, 299).
    pDialog->move(area.center() - QPoint(pDialog->width() / 2, pDialog->height() / 2));
    const int nResult = pDialog->exec();
    DestroyWindow();
    return nResult;
}

void CDialog::EndDialog(int nResult) {
    // Hides the window, and ends the loop of a modal dialog.
    if (QDialog* pDialog = DialogOf(this)) pDialog->done(nResult);
}

void CDialog::MapDialogRect(RECT* lpRect) const {
    const QWidget* pWidget = CNativeWindow::WidgetOf(this);
    if (pWidget == nullptr) return;
    const CDialogUnits units(pWidget->font());
    *lpRect = RECT{units.X(lpRect->left), units.Y(lpRect->top), units.X(lpRect->right), units.Y(lpRect->bottom)};
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

// An override that uses members bound by DDX_Control calls this first, since the exchange run here
// is what binds them.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange* /*pDX*/) {}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: return OnInitDialog();
        // Goes through WM_COMMAND instead of calling EndDialog, so that a derived class's own
        // IDCANCEL handling also covers the close box.
        case WM_CLOSE: return SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0));
        case WM_SETICON:
            if (QWidget* pWidget = CNativeWindow::WidgetOf(this)) {
                pWidget->setWindowIcon(IconImage(reinterpret_cast<HICON>(lParam)));
            }
            return 0;
        default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
