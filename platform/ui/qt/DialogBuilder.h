// Native windows from a dialog template: the dialog window with its
// caption, font, size and place, and the native window of each control.
// Sizes and places are in dialog units of the dialog's font. Inside
// platform/ui only; GUI thread only.
#pragma once

#include <QWidget>

#include "platform/ui/DialogTemplate.h"

class CNativeWindow;
class CWnd;

// The hidden native window of pDialog, above pOwner when there is one.
CNativeWindow* CreateDialogWindow(CWnd* pDialog, const RES_DIALOG& dialog, QWidget* pOwner);
// The native window of pItem, the control of item in the dialog window
// hDialog; null for a window class that the framework does not know.
CNativeWindow* CreateDialogItem(CWnd* pItem, CNativeWindow* hDialog, const RES_DLGITEM& item, const RES_DIALOG& dialog);
