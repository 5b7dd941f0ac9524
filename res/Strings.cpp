// The string table (US English). Standard commands carry a prompt for the
// status bar, a line break and a tooltip; the program's own commands have
// no prompt.
#include "res/CaromixResources.h"
#include "res/Resource.h"

namespace {

constexpr RES_STRING kStrings[] = {
    {IDP_OLE_INIT_FAILED, L"OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
    // Frame title, default document name, name for New, filter name and
    // extension, registry type id and name.
    {IDR_MAINFRAME, L"Caromix\n\nCaromix\n\n\nCaromix.Document\nCaromix.Document"},
    {AFX_IDS_APP_TITLE, L"Caromix"},
    {AFX_IDS_IDLEMESSAGE, L"For Help Press F1"},
    {ID_INDICATOR_EXT, L"EXT"},
    {ID_INDICATOR_CAPS, L"CAP"},
    {ID_INDICATOR_NUM, L"NUM"},
    {ID_INDICATOR_SCRL, L"SCRL"},
    {ID_INDICATOR_OVR, L"OVR"},
    {ID_INDICATOR_REC, L"REC"},
    {ID_FILE_NEW, L"Create a new document\nNew"},
    {ID_FILE_OPEN, L"Open an existing document\nOpen"},
    {ID_FILE_SAVE, L"Save the active document\nSave"},
    {ID_FILE_PRINT, L"Print the active document\nPrint"},
    {ID_EDIT_COPY, L"Copy the selection and put it on the Clipboard\nCopy"},
    {ID_EDIT_CUT, L"Cut the selection and put it on the Clipboard\nCut"},
    {ID_EDIT_PASTE, L"Insert Clipboard contents\nPaste"},
    {ID_EDIT_UNDO, L"Undo the last action\nUndo"},
    {ID_APP_ABOUT, L"Display program information, version number and copyright\nAbout"},
    {ID_APP_EXIT, L"Quit the application; prompts to save documents\nExit"},
    {ID_NEXT_PANE, L"Switch to the next window pane\nNext Pane"},
    {ID_PREV_PANE, L"Switch back to the previous window pane\nPrevious Pane"},
    {ID_VIEW_TOOLBAR, L"Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, L"Show or hide the status bar\nToggle Status Bar"},
};

}  // namespace

constinit const std::span<const RES_STRING> g_resStrings{kStrings};
