// The picture of an icon handle; inside platform/ui only.
#pragma once

#include <QIcon>

#include "platform/ui/Icon.h"

struct ICON_RESOURCE {
    const RES_ICON* pIcon;
};

// Every size of the icon; a null icon for a null handle.
QIcon IconImage(HICON hIcon);
