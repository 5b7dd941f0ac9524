#include "res/CaromixResources.h"

// The tables are constant-initialised, so this copy of their spans may run
// at any point of dynamic initialisation.
const RESOURCE_MODULE g_resCaromix{g_resMenus,   g_resAccelTables, g_resStrings, g_resToolBars,
                                   g_resBitmaps, g_resIcons,       g_resDialogs, &g_resDocuments};
