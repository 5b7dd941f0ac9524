// Icons by resource id, for window captions (WM_SETICON) and static icon
// controls.
#pragma once

#include "platform/WinDef.h"
#include "platform/ui/ResourceFormat.h"

// An icon of a module; defined inside platform/ui.
struct ICON_RESOURCE;
using HICON = const ICON_RESOURCE*;
// A module: the resource tables that the program was given.
using HINSTANCE = const RESOURCE_MODULE*;

// WM_SETICON's WPARAM: which of the window's icons to set.
constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;

// The program's own module; null until resource tables are set.
HINSTANCE AfxGetInstanceHandle();
// Icon nIDResource of the module, shared: the caller never frees it. Null
// when the module has no such icon.
HICON LoadIcon(HINSTANCE hInstance, UINT nIDResource);
