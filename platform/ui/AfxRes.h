// The framework's standard ids: its commands, strings, status-bar
// indicators and child windows. Programs use them in their resource tables
// and message maps; the framework handles some of them itself.
#pragma once

// Commands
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

// Strings
#define AFX_IDS_APP_TITLE 57344
#define AFX_IDS_IDLEMESSAGE 57345

// Status-bar panes: the stretching message pane, then the lock-key texts.
#define ID_SEPARATOR 0
#define ID_INDICATOR_EXT 59136
#define ID_INDICATOR_CAPS 59137
#define ID_INDICATOR_NUM 59138
#define ID_INDICATOR_SCRL 59139
#define ID_INDICATOR_OVR 59140
#define ID_INDICATOR_REC 59141

// Child windows of a frame
#define AFX_IDW_TOOLBAR 59392
#define AFX_IDW_STATUS_BAR 59393
// The sides at which a frame docks its bars
#define AFX_IDW_DOCKBAR_TOP 59419
#define AFX_IDW_DOCKBAR_LEFT 59420
#define AFX_IDW_DOCKBAR_RIGHT 59421
#define AFX_IDW_DOCKBAR_BOTTOM 59422
#define AFX_IDW_PANE_FIRST 59648

// Dialog results and their buttons
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
