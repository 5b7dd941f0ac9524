/*
 * Builds the Qt widgets of a dialog template and wraps each in a CNativeWindow tied to its window
 * object. CreateDialogWindow comes first, since it sets the font from which both functions take
 * their dialog units, and its widget becomes the parent of the controls. CreateDialogItem then
 * picks a widget by window class and applies the place, focus and enabled state that the kinds of
 * control share.
 */
#include "platform/ui/qt/DialogBuilder.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <string_view>

#include "platform/ui/Icon.h"
#include "platform/ui/WinUser.h"
#include "platform/ui/qt/ControlMessages.h"
#include "platform/ui/qt/DialogUnits.h"
#include "platform/ui/qt/DialogWidget.h"
#include "platform/ui/qt/IconImage.h"
#include "platform/ui/qt/LinkCtrl.h"
#include "platform/ui/qt/ListView.h"
#include "platform/ui/qt/NativeWindow.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/StaticIcon.h"

namespace {

// The size of a static icon: a large icon's, whatever the template says.
constexpr int kIconSize = 32;

QFont DialogFont(const RES_DIALOG& dialog) {
    QFont font = QApplication::font();
    if ((dialog.style & DS_SETFONT) == 0) return font;
    // The Windows names of the dialog font stand for the desktop's own.
    const std::wstring_view family = dialog.pszFont;
    if (family != L"MS Shell Dlg" && family != L"MS Shell Dlg 2") font.setFamily(ToQString(dialog.pszFont));
    font.setPointSize(dialog.nPointSize);
    // Template and Qt count weights alike, 400 for normal and 700 for bold.
    font.setWeight(QFont::Weight(dialog.nWeight));
    return font;
}

Qt::WindowFlags DialogFlags(DWORD dwStyle) {
    // CustomizeWindowHint turns off Qt's default title bar hints, so that the window has just
    // those added below.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    // WS_CAPTION is two bits, one of them WS_BORDER, so a test for non-zero would take a mere
    // border for a caption.
    if ((dwStyle & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
    if ((dwStyle & WS_SYSMENU) != 0) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

QWidget* MakeButton(const RES_DLGITEM& item, QWidget* pDialog) {
    auto* pButton = new QPushButton(ToQString(item.pszText), pDialog);
    // The low four bits hold the button's type as a number, not as separate flags.
    pButton->setDefault((item.style & 0x0F) == BS_DEFPUSHBUTTON);
    // The window object is looked up at each click, so the connection can be made before
    // CreateDialogItem wraps the button.
    QObject::connect(pButton, &QPushButton::clicked, pButton, [pButton] { SendCommandToParent(pButton, BN_CLICKED); });
    return pButton;
}

QWidget* MakeStatic(const RES_DLGITEM& item, QWidget* pDialog) {
    const DWORD dwType = item.style & SS_TYPEMASK;
    if (dwType == SS_ICON) {
        return new CStaticIcon(IconImage(LoadIcon(AfxGetInstanceHandle(), item.nImageID)), kIconSize, pDialog);
    }
    auto* pLabel = new QLabel(pDialog);
    const QString text = ToQString(item.pszText);
    pLabel->setText((item.style & SS_NOPREFIX) != 0 ? text : WithoutMnemonics(text));
    // Keeps text that looks like markup from being shown as rich text.
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setWordWrap(true);
    pLabel->setAlignment((dwType == SS_CENTER ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return pLabel;
}

QWidget* MakeLink(const RES_DLGITEM& item, const RES_DIALOG& dialog, QWidget* pDialog) {
    auto* pLink = new CLinkCtrl(ToQString(item.pszText), pDialog);
    // A link's address and tooltip are kept apart from its item and matched by id. Without a match
    // the link has its text only.
    const auto it = std::find_if(dialog.links.begin(), dialog.links.end(),
                                 [&](const RES_LINKINIT& link) { return link.nID == item.nID; });
    if (it != dialog.links.end()) {
        const std::wstring_view url = it->pszUrl;
        // A prefix alone makes no target: with an empty address none is set.
        if (!url.empty()) pLink->SetTarget(ToQString(it->pszUrlPrefix) + ToQString(it->pszUrl));
        pLink->setToolTip(ToQString(it->pszTooltip));
    }
    return pLink;
}

QWidget* MakeControl(const RES_DLGITEM& item, const RES_DIALOG& dialog, QWidget* pDialog) {
    // As string views, the class names are compared by their characters, not by pointer.
    const std::wstring_view windowClass = item.pszClass;
    if (windowClass == WC_BUTTON) return MakeButton(item, pDialog);
    if (windowClass == WC_STATIC) return MakeStatic(item, pDialog);
    if (windowClass == WC_LISTVIEW) return new CListView(pDialog, item.style);
    if (windowClass == WC_MFCLINK) return MakeLink(item, dialog, pDialog);
    return nullptr;
}

}  // namespace

CNativeWindow* CreateDialogWindow(CWnd* pDialog, const RES_DIALOG& dialog, QWidget* pOwner) {
    auto* pWidget = new CDialogWidget(pOwner, DialogFlags(dialog.style));
    // The font must be set before the units are measured, or the size and place would follow
    // another font.
    pWidget->setFont(DialogFont(dialog));
    const CDialogUnits units(pWidget->font());
    const QSize client(units.X(dialog.cx), units.Y(dialog.cy));
    if ((dialog.style & WS_THICKFRAME) == 0) {
        pWidget->SetFixedClientSize(client);
    } else {
        pWidget->resize(client);
    }
    // The template's place counts from the top left of the owner's client area, or from the
    // screen's origin without an owner.
    const QPoint origin = pOwner != nullptr ? pOwner->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    pWidget->move(origin + QPoint(units.X(dialog.x), units.Y(dialog.y)));
    return new CNativeWindow(pDialog, pWidget, CNativeWindow::Kind::Widget);
}

CNativeWindow* CreateDialogItem(CWnd* pItem, CNativeWindow* hDialog, const RES_DLGITEM& item,
                                const RES_DIALOG& dialog) {
    QWidget* pDialog = hDialog->GetWidget();
    QWidget* pWidget = MakeControl(item, dialog, pDialog);
    // An unknown class ends here, before a native window is made for pItem.
    if (pWidget == nullptr) return nullptr;
    const CDialogUnits units(pDialog->font());
    QRect place = units.Rect(item.x, item.y, item.cx, item.cy);
    // The template's size for an icon is dropped and its position kept, to match the size given to
    // CStaticIcon.
    if (item.pszClass == std::wstring_view(WC_STATIC) && (item.style & SS_TYPEMASK) == SS_ICON) {
        place.setSize(QSize(kIconSize, kIconSize));
    }
    pWidget->setGeometry(place);
    if ((item.style & WS_TABSTOP) != 0) {
        pWidget->setFocusPolicy(Qt::StrongFocus);
    } else if (pWidget->focusPolicy() != Qt::NoFocus) {
        pWidget->setFocusPolicy(Qt::ClickFocus);
    }
    if ((item.style & WS_DISABLED) != 0) pWidget->setEnabled(false);
    return new CNativeWindow(pItem, pWidget, CNativeWindow::Kind::Widget);
}
