// AfxMessageBox: a modal message with buttons, owned by the main window.
#pragma once

#include <string>

#include "platform/WinDef.h"
#include "platform/ui/WinUser.h"

// nType: MB_OK, MB_OKCANCEL, MB_YESNO, ... with an MB_ICON... flag. Returns
// the button that closed the box: IDOK, IDCANCEL, IDYES, IDNO, ...
int AfxMessageBox(const std::wstring& text, UINT nType = MB_OK);
// The text of string nIDPrompt.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK);
