// Icon IDR_MAINFRAME: three carom balls on a green table, the window's and
// the desktop's picture of the program. The PNG files are in res/icons.
#include "res/CaromixResources.h"
#include "res/IconFiles.h"
#include "res/Resource.h"

namespace {

constexpr RES_ICONIMAGE kMainFrame[] = {
    {16, 16, kFile_caromix_16},
    {24, 24, kFile_caromix_24},
    {32, 32, kFile_caromix_32},
    {48, 48, kFile_caromix_48},
};

constexpr RES_ICON kIcons[] = {{IDR_MAINFRAME, kMainFrame}};

}  // namespace

constinit const std::span<const RES_ICON> g_resIcons{kIcons};
