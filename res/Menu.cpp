// Menu IDR_MAINFRAME. No item is ticked or greyed here: the update rules
// set check marks and enabling at run time.
#include "res/CaromixResources.h"
#include "res/Resource.h"

namespace {

// The text after the tab is only shown; the key itself works through kMainFrame in
// res/Accelerators.cpp, so a changed shortcut must be edited in both places. The entry with id 0
// and no text is a separator.
constexpr RES_MENUITEM kFile[] = {
    {ID_FILE_NEW, L"&New\tCtrl+N"},
    {ID_FILE_DELETE, L"&Delete\tCtrl+D"},
    {ID_FILE_RESET, L"&Reset\tCtrl+R"},
    {0, nullptr},
    {ID_APP_EXIT, L"E&xit"},
};

// Glancing Balls shows only Ctrl+G, though Ctrl+S sends the same command.
constexpr RES_MENUITEM kEdit[] = {
    {ID_EDIT_UNSELECTALL, L"&Unselect All\tCtrl+U"}, {0, nullptr},
    {ID_EDIT_FREE, L"&Free Balls\tCtrl+F"},          {ID_EDIT_GLANCING, L"&Glancing Balls\tCtrl+G"},
    {ID_EDIT_BUMPING, L"&Bumping Balls\tCtrl+B"},
};

constexpr RES_MENUITEM kView[] = {
    {ID_VIEW_XOR, L"View &XOR\tCtrl+X"},
    {0, nullptr},
    {ID_VIEW_TOOLBAR, L"&Toolbar"},
    {ID_VIEW_STATUS_BAR, L"&Status Bar"},
};

constexpr RES_MENUITEM kHelp[] = {
    {ID_HELP_HELP, L"&Help\tF1"},
    {ID_APP_ABOUT, L"&About Caromix..."},
};

constexpr RES_POPUP kMainFrame[] = {
    {L"&File", kFile},
    {L"&Edit", kEdit},
    {L"&View", kView},
    {L"&Help", kHelp},
};

// The menu carries the same id, IDR_MAINFRAME, as the accelerator table, the toolbar and the icon.
constexpr RES_MENU kMenus[] = {{IDR_MAINFRAME, kMainFrame}};

}  // namespace

constinit const std::span<const RES_MENU> g_resMenus{kMenus};
