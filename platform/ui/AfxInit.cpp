/*
 * Start-up calls with no work behind them; AfxOleInit always reports TRUE.
 */
#include "platform/ui/AfxInit.h"

void InitCommonControls() {}

BOOL AfxOleInit() { return TRUE; }

void AfxEnableControlContainer() {}
