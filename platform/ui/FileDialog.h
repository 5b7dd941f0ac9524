// The file dialog of Open and Save.
#pragma once

#include <string>

#include "platform/WinDef.h"

// Asks the user for a file to open (bOpen) or to save to, offering
// defaultName first. FALSE when the user cancels; pathName is then
// unchanged. Modal, GUI thread.
BOOL AfxGetFileName(BOOL bOpen, const std::wstring& defaultName, std::wstring& pathName);
