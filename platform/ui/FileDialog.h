// The file dialog of Open and Save.
#pragma once

#include <string>

#include "platform/WinDef.h"

// Asks the user for an existing file to open (bOpen) or for a file to save
// to, offering defaultName first; the save dialog asks before it names a
// file that exists. FALSE when the user cancels; pathName is then unchanged.
// Modal, GUI thread.
BOOL AfxGetFileName(BOOL bOpen, const std::wstring& defaultName, std::wstring& pathName);
