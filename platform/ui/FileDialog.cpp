/*
 * Runs the file name dialog over the main window and hands the name out only on acceptance; an
 * accepted but empty name counts as a cancel.
 */
#include "platform/ui/FileDialog.h"

#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/FileNameDialog.h"
#include "platform/ui/qt/NativeWindow.h"

BOOL AfxGetFileName(BOOL bOpen, const std::wstring& defaultName, std::wstring& pathName) {
    CFileNameDialog dialog(CNativeWindow::WidgetOf(AfxGetMainWnd()), bOpen != FALSE, defaultName);
    if (dialog.exec() != QDialog::Accepted || dialog.GetChosenName().empty()) return FALSE;
    pathName = dialog.GetChosenName();
    return TRUE;
}
