// The program's resource tables, as the framework finds them.
//
// GUI thread; set once, before the application starts.
#pragma once

#include <string>

#include "platform/ui/ResourceFormat.h"

void AfxSetResourceHandle(const RESOURCE_MODULE* pModule);
// Null until a module is set.
const RESOURCE_MODULE* AfxGetResourceHandle();

// The string with the id; FALSE, leaving text empty, when there is none.
BOOL AfxLoadString(UINT nID, std::wstring& text);
