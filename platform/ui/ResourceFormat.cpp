/*
 * Finds a resource table by its id: each finder hands its own span to one shared linear search, so
 * the tables need no sorting.
 */
#include "platform/ui/ResourceFormat.h"

#include <algorithm>

namespace {

// Of two tables with the same id the first in stored order wins. The pointer returned goes into
// the module's own array.
template <class T>
const T* FindById(std::span<const T> tables, UINT nID) {
    const auto it = std::find_if(tables.begin(), tables.end(), [nID](const T& t) { return t.nID == nID; });
    return it != tables.end() ? &*it : nullptr;
}

}  // namespace

const RES_MENU* RESOURCE_MODULE::FindMenu(UINT nID) const { return FindById(menus, nID); }
const RES_ACCELTABLE* RESOURCE_MODULE::FindAccelTable(UINT nID) const { return FindById(accelTables, nID); }
const RES_STRING* RESOURCE_MODULE::FindString(UINT nID) const { return FindById(strings, nID); }
const RES_TOOLBAR* RESOURCE_MODULE::FindToolBar(UINT nID) const { return FindById(toolBars, nID); }
const RES_BITMAP* RESOURCE_MODULE::FindBitmap(UINT nID) const { return FindById(bitmaps, nID); }
const RES_ICON* RESOURCE_MODULE::FindIcon(UINT nID) const { return FindById(icons, nID); }
const RES_DIALOG* RESOURCE_MODULE::FindDialog(UINT nID) const { return FindById(dialogs, nID); }
