// All of Caromix's resource tables, for AfxSetResourceHandle.
#pragma once

#include "platform/ui/ResourceFormat.h"

extern const RESOURCE_MODULE g_resCaromix;

// The tables of each kind, each defined in a file of its own.
extern constinit const std::span<const RES_MENU> g_resMenus;
extern constinit const std::span<const RES_ACCELTABLE> g_resAccelTables;
extern constinit const std::span<const RES_STRING> g_resStrings;
extern constinit const std::span<const RES_TOOLBAR> g_resToolBars;
extern constinit const std::span<const RES_BITMAP> g_resBitmaps;
extern constinit const std::span<const RES_ICON> g_resIcons;
extern constinit const std::span<const RES_DIALOG> g_resDialogs;
extern constinit const RES_DOCUMENTS g_resDocuments;
