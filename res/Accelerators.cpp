// Accelerator table IDR_MAINFRAME, in stored order. Ctrl+S belongs to
// Glancing Balls and Ctrl+X to View XOR, not to saving and cutting.
#include "platform/ui/VirtualKeys.h"
#include "res/CaromixResources.h"
#include "res/Resource.h"

namespace {

// FVIRTKEY makes the second field a virtual-key code, so 'B' is the B key whatever the state of
// Caps Lock. Without it the field would be read as a character code.
constexpr BYTE kCtrl = FVIRTKEY | FNOINVERT | FCONTROL;
constexpr BYTE kShift = FVIRTKEY | FNOINVERT | FSHIFT;
constexpr BYTE kAlt = FVIRTKEY | FNOINVERT | FALT;
constexpr BYTE kPlain = FVIRTKEY | FNOINVERT;

// Several commands have two keys: Copy answers to Ctrl+C and Ctrl+Insert, Glancing Balls to Ctrl+G
// and Ctrl+S. These entries do the binding; the key names in the menu texts are only labels.
constexpr ACCEL kMainFrame[] = {
    {kCtrl, 'B', ID_EDIT_BUMPING},     {kCtrl, 'C', ID_EDIT_COPY},     {kCtrl, VK_INSERT, ID_EDIT_COPY},
    {kShift, VK_DELETE, ID_EDIT_CUT},  {kCtrl, 'V', ID_EDIT_PASTE},    {kShift, VK_INSERT, ID_EDIT_PASTE},
    {kCtrl, 'R', ID_FILE_RESET},       {kAlt, VK_BACK, ID_EDIT_UNDO},  {kCtrl, 'Z', ID_EDIT_UNDO},
    {kCtrl, 'U', ID_EDIT_UNSELECTALL}, {kCtrl, 'D', ID_FILE_DELETE},   {kCtrl, 'N', ID_FILE_NEW},
    {kCtrl, 'F', ID_EDIT_FREE},        {kPlain, VK_F1, ID_HELP_HELP},  {kPlain, VK_F6, ID_NEXT_PANE},
    {kShift, VK_F6, ID_PREV_PANE},     {kCtrl, 'S', ID_EDIT_GLANCING}, {kCtrl, 'X', ID_VIEW_XOR},
    {kCtrl, 'G', ID_EDIT_GLANCING},
};

constexpr RES_ACCELTABLE kTables[] = {{IDR_MAINFRAME, kMainFrame}};

}  // namespace

constinit const std::span<const RES_ACCELTABLE> g_resAccelTables{kTables};
