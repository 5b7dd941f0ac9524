/*
 * Keeps one pointer to the program's tables, neither copied nor freed here, and looks strings up
 * through it.
 */
#include "platform/ui/ResourceHandle.h"

namespace {
const RESOURCE_MODULE* g_pResourceModule = nullptr;
}  // namespace

void AfxSetResourceHandle(const RESOURCE_MODULE* pModule) { g_pResourceModule = pModule; }

const RESOURCE_MODULE* AfxGetResourceHandle() { return g_pResourceModule; }

// An entry with an empty text still gives TRUE.
BOOL AfxLoadString(UINT nID, std::wstring& text) {
    const RES_STRING* pString = g_pResourceModule != nullptr ? g_pResourceModule->FindString(nID) : nullptr;
    text = pString != nullptr ? pString->pszText : L"";
    return pString != nullptr;
}
