// Native windows from a dialog template: the dialog window with its
// caption, font, size and place, and the native window of each control.
// Sizes and places are in dialog units of the dialog's font. Inside
// platform/ui only; GUI thread only.
#pragma once

#include <QWidget>

#include "platform/ui/DialogTemplate.h"

class CNativeWindow;
class CWnd;

// A hidden dialog window for pOwner, above pParent when it is given.
CNativeWindow* CreateDialogWindow(CWnd* pOwner, const RES_DIALOG& dialog, QWidget* pParent);
// The control of item in hDialog for pOwner; null for a window class that
// the framework does not know.
CNativeWindow* CreateDialogItem(CWnd* pOwner, CNativeWindow* hDialog, const RES_DLGITEM& item,
                                const RES_DIALOG& dialog);
