// The start-up calls that a program makes for the system's common controls
// and for OLE. Qt's widgets need neither registration nor OLE, so each
// succeeds at once; they stay so that start-up reads as it is meant.
#pragma once

#include "platform/WinDef.h"

void InitCommonControls();
// TRUE: there is nothing that could fail.
BOOL AfxOleInit();
void AfxEnableControlContainer();
