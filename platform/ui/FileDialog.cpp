#include "platform/ui/FileDialog.h"

#include <QFileDialog>

#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/NativeWindow.h"
#include "platform/ui/qt/QtText.h"

BOOL AfxGetFileName(BOOL bOpen, const std::wstring& defaultName, std::wstring& pathName) {
    QWidget* pParent = CNativeWindow::WidgetOf(AfxGetMainWnd());
    const QString name = bOpen
                             ? QFileDialog::getOpenFileName(pParent, QObject::tr("Open"), ToQFileName(defaultName))
                             : QFileDialog::getSaveFileName(pParent, QObject::tr("Save As"), ToQFileName(defaultName));
    if (name.isEmpty()) return FALSE;
    pathName = FromQFileName(name);
    return TRUE;
}
