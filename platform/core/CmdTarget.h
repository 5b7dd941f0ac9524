// Command targets and message maps: the base of threads, windows, documents
// and the application alike.
//
// A class lists the messages, commands and update requests that it handles
// in a static table (BEGIN_MESSAGE_MAP ... END_MESSAGE_MAP). Each entry holds
// a type-safe thunk made from the handler's member pointer, so a handler is
// always called with the signature it was declared with. Lookup walks the
// class's table, then its base class's table, and so on.
#pragma once

#include "platform/WinDef.h"
#include "platform/core/Messages.h"
#include "platform/core/Object.h"

class CCmdTarget;
class CCmdUI;  // defined by the window framework; only passed through here

// The message as a handler's thunk sees it.
struct AFX_MSG {
    UINT message = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    void* pExtra = nullptr;  // CCmdUI* for update requests, NMHDR* for notifications
    LRESULT lResult = 0;
};

using AFX_THUNK = void (*)(CCmdTarget*, AFX_MSG&);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // WM_COMMAND, WM_NOTIFY or a window message; 0 ends the table
    int nCode;      // CN_COMMAND, CN_UPDATE_COMMAND_UI or a notification code
    UINT nID;       // command or control id (0 for window messages)
    UINT nLastID;
    AFX_THUNK pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Filled instead of calling the handler when a caller only asks whether a
// command has one (the automatic disabling of unhandled commands).
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
    const AFX_MSGMAP_ENTRY* pEntry = nullptr;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Offers a command (nCode CN_COMMAND) or an update request (nCode
    // CN_UPDATE_COMMAND_UI, pExtra the CCmdUI*) to this target's map. TRUE
    // when an entry handled it. With pHandlerInfo, nothing is called: the
    // entry found is reported. Routing targets override this to pass the
    // command on to further targets.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Calls the entry of this target's map chain for a message; FALSE when
    // there is none.
    BOOL DispatchMsg(UINT nMessage, int nCode, UINT nID, AFX_MSG& msg);
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, int nCode, UINT nID) const;

protected:
    CCmdTarget() = default;

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

namespace afx {

template <class T, auto Fn>
void CommandThunk(CCmdTarget* p, AFX_MSG&) {
    (static_cast<T*>(p)->*Fn)();
}
template <class T, auto Fn>
void UpdateThunk(CCmdTarget* p, AFX_MSG& m) {
    (static_cast<T*>(p)->*Fn)(static_cast<CCmdUI*>(m.pExtra));
}
template <class T, auto Fn>
void NotifyThunk(CCmdTarget* p, AFX_MSG& m) {
    (static_cast<T*>(p)->*Fn)(static_cast<NMHDR*>(m.pExtra), &m.lResult);
}
template <class T, auto Fn>
void VoidThunk(CCmdTarget* p, AFX_MSG&) {
    (static_cast<T*>(p)->*Fn)();
}
template <class T, auto Fn>
void MouseThunk(CCmdTarget* p, AFX_MSG& m) {
    (static_cast<T*>(p)->*Fn)(UINT(m.wParam), CPoint(GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)));
}
template <class T, auto Fn>
void TimerThunk(CCmdTarget* p, AFX_MSG& m) {
    (static_cast<T*>(p)->*Fn)(UINT_PTR(m.wParam));
}
template <class T, auto Fn>
void EndSessionThunk(CCmdTarget* p, AFX_MSG& m) {
    (static_cast<T*>(p)->*Fn)(BOOL(m.wParam != 0));
}
template <class T, auto Fn>
void CreateThunk(CCmdTarget* p, AFX_MSG& m) {
    m.lResult = (static_cast<T*>(p)->*Fn)(reinterpret_cast<LPCREATESTRUCT>(m.lParam));
}
template <class T, auto Fn>
void SizeThunk(CCmdTarget* p, AFX_MSG& m) {
    (static_cast<T*>(p)->*Fn)(UINT(m.wParam), GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam));
}

}  // namespace afx

// These macros open and close the block of a map's entries; they keep their layout.
// clang-format off
#define DECLARE_MESSAGE_MAP()                         \
protected:                                            \
    static const AFX_MSGMAP* GetThisMessageMap();     \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                   \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                            \
        using ThisClass [[maybe_unused]] = theClass;                             \
        using TheBaseClass = baseClass;                                          \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                    \
            {0, 0, 0, 0, nullptr}};                                          \
        static const AFX_MSGMAP map{&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                         \
    }
// clang-format on

#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, UINT(id), UINT(id), &::afx::CommandThunk<ThisClass, memberFxn>},
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(id), UINT(id), &::afx::UpdateThunk<ThisClass, memberFxn>},
#define ON_NOTIFY(code, id, memberFxn) \
    {WM_NOTIFY, int(code), UINT(id), UINT(id), &::afx::NotifyThunk<ThisClass, memberFxn>},

#define ON_WM_CREATE() {WM_CREATE, 0, 0, 0, &::afx::CreateThunk<ThisClass, &ThisClass::OnCreate>},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, &::afx::VoidThunk<ThisClass, &ThisClass::OnDestroy>},
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, &::afx::TimerThunk<ThisClass, &ThisClass::OnTimer>},
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, 0, 0, &::afx::MouseThunk<ThisClass, &ThisClass::OnLButtonDown>},
#define ON_WM_SIZE() {WM_SIZE, 0, 0, 0, &::afx::SizeThunk<ThisClass, &ThisClass::OnSize>},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, &::afx::VoidThunk<ThisClass, &ThisClass::OnClose>},
#define ON_WM_ENDSESSION() {WM_ENDSESSION, 0, 0, 0, &::afx::EndSessionThunk<ThisClass, &ThisClass::OnEndSession>},
