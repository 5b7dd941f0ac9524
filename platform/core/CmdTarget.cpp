/*
 * Finds the handler for a message, command or update request in a chain of static tables and calls
 * it through the entry's thunk. DispatchMsg and OnCmdMsg both rest on FindMessageEntry, which
 * starts at the table that the virtual GetMessageMap returns.
 */
#include "platform/core/CmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // The chain ends here: the null base pointer stops the walk in FindMessageEntry, and the lone
    // terminator matches nothing.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map{nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, int nCode, UINT nID) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nMessage != 0; ++e) {
            // The first match wins, so a derived class's entry hides its base's for the same
            // message, code and id.
            if (e->nMessage == nMessage && e->nCode == nCode && e->nID <= nID && nID <= e->nLastID) {
                return e;
            }
        }
    }
    return nullptr;
}

BOOL CCmdTarget::DispatchMsg(UINT nMessage, int nCode, UINT nID, AFX_MSG& msg) {
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(nMessage, nCode, nID);
    if (entry == nullptr) return FALSE;
    entry->pfn(this, msg);
    return TRUE;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, nCode, nID);
    if (entry == nullptr) return FALSE;
    if (pHandlerInfo != nullptr) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = entry;
        return TRUE;
    }
    AFX_MSG msg;
    msg.message = WM_COMMAND;
    msg.pExtra = pExtra;
    entry->pfn(this, msg);
    return TRUE;
}
