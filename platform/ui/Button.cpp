/*
 * Defines the run-time class data that DECLARE_DYNAMIC promises, with CWnd as base.
 */
#include "platform/ui/Button.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)
