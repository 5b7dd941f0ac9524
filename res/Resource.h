// Command and resource ids.
#pragma once

// Resources
#define IDR_MAINFRAME 128
#define IDD_ABOUTBOX 100
#define IDP_OLE_INIT_FAILED 100
#define IDD_DLG_HELP 310
#define IDC_LIST_HELP 1001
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

// The framework's standard commands
#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_SAVE 57603
#define ID_FILE_PRINT 57607
#define ID_EDIT_COPY 57634
#define ID_EDIT_CUT 57635
#define ID_EDIT_PASTE 57637
#define ID_EDIT_UNDO 57643
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_NEXT_PANE 57680
#define ID_PREV_PANE 57681
#define ID_VIEW_TOOLBAR 59392
#define ID_VIEW_STATUS_BAR 59393
