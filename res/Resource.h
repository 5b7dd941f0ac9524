// Command and resource ids of Caromix. The framework's standard ids, which
// the program's tables use as well, come from platform/ui/AfxRes.h.
#pragma once

#include "platform/ui/AfxRes.h"

// Resources
#define IDR_MAINFRAME 128
#define IDD_ABOUTBOX 100
#define IDP_OLE_INIT_FAILED 100
#define IDD_DLG_HELP 310
#define IDC_LINK_PUBLICATION 1000
#define IDC_LIST_HELP 1001
#define IDC_LINK_SITE 1003
#define IDC_LINK_LICENCE 1005
#define IDC_STATIC_TITLE 1006

// The program's own commands
#define ID_FILE_RESET 32771
#define ID_FILE_DELETE 32772
#define ID_EDIT_FREE 32773
#define ID_EDIT_GLANCING 32774
#define ID_EDIT_BUMPING 32775
#define ID_HELP_HELP 32776
#define ID_EDIT_UNSELECTALL 32777
#define ID_VIEW_XOR 32785
