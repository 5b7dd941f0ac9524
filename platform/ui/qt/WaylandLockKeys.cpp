/*
 * Tells whether a lock key is on under Wayland, by listening to the keyboard beside Qt on Qt's own
 * connection. CWaylandLockKeys makes one CWaylandKeyboard when first asked; that binds a seat,
 * then its keyboard, and the listeners keep an xkb state up to date. Each question first runs the
 * listeners for events already received, then reads the indicator from that state. No value means
 * the answer is unknown, which is not the same as off.
 */
#include "platform/ui/qt/WaylandLockKeys.h"

#include <qpa/qplatformnativeinterface.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "platform/ui/qt/WindowSystem.h"

namespace {

// The names of the keyboard's indicators, as xkbcommon's keymaps call them,
// in the order of LockKey.
constexpr std::array<const char*, 3> kIndicatorNames = {XKB_LED_NAME_CAPS, XKB_LED_NAME_NUM, XKB_LED_NAME_SCROLL};

// The newest seat version that these listeners are written for; the
// compositor may offer less.
constexpr uint32_t kSeatVersion = 5;

// One deleter for the three xkb types; each call drops a reference, and xkbcommon frees the object
// with the last one.
struct XkbFree {
    void operator()(xkb_context* p) const { xkb_context_unref(p); }
    void operator()(xkb_keymap* p) const { xkb_keymap_unref(p); }
    void operator()(xkb_state* p) const { xkb_state_unref(p); }
};

}  // namespace

// The seat and keyboard, on an event queue of their own so that Qt's
// dispatching never runs their listeners.
class CWaylandKeyboard : public QObject {
public:
    CWaylandKeyboard(wl_display* pDisplay, QObject* pOwner)
        : QObject(pOwner),
          m_pDisplay(pDisplay),
          m_pQueue(wl_display_create_queue(pDisplay)),
          m_pContext(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
        // New objects inherit the queue of the proxy that makes them. Setting it on a wrapper puts
        // the registry, and through it the seat and keyboard, on this queue from their first
        // event, while the display itself stays on Qt's.
        auto* pWrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(pDisplay));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(pWrapper), m_pQueue);
        m_pRegistry = wl_display_get_registry(pWrapper);
        wl_proxy_wrapper_destroy(pWrapper);
        wl_registry_add_listener(m_pRegistry, &kRegistryListener, this);
        // The globals, then the seat's capabilities.
        wl_display_roundtrip_queue(m_pDisplay, m_pQueue);
        // The first round trip announces the globals and binds the seat; only then can this one
        // bring its capabilities, on which the keyboard is requested. Keymap and focus may arrive
        // later, and IsLockOn picks them up.
        wl_display_roundtrip_queue(m_pDisplay, m_pQueue);
    }

    ~CWaylandKeyboard() override {
        if (m_pKeyboard != nullptr) {
            // The release request exists only from a certain version of the interface; an older
            // keyboard can only be dropped on the client's side.
            if (wl_keyboard_get_version(m_pKeyboard) >= WL_KEYBOARD_RELEASE_SINCE_VERSION) {
                wl_keyboard_release(m_pKeyboard);
            } else {
                wl_keyboard_destroy(m_pKeyboard);
            }
        }
        if (m_pSeat != nullptr) wl_seat_destroy(m_pSeat);
        wl_registry_destroy(m_pRegistry);
        wl_display_flush(m_pDisplay);
        // The queue goes last, after every proxy attached to it. The display is Qt's and stays
        // connected.
        wl_event_queue_destroy(m_pQueue);
    }

    std::optional<bool> IsLockOn(LockKey key) {
        // Runs what has been read from the socket already and never waits; the reading itself is
        // left to whoever dispatches the connection, normally Qt.
        wl_display_dispatch_queue_pending(m_pDisplay, m_pQueue);
        // A compositor sends modifiers to the focused client, so without focus the state may be
        // out of date.
        if (!m_bFocused || m_pState == nullptr) return std::nullopt;
        const xkb_led_index_t led = xkb_keymap_led_get_index(m_pKeymap.get(), kIndicatorNames[std::size_t(key)]);
        // The keymap need not have every indicator; one that it lacks is unknown, not off.
        if (led == XKB_LED_INVALID) return std::nullopt;
        return xkb_state_led_index_is_active(m_pState.get(), led) > 0;
    }

private:
    static void OnGlobal(void* pData, wl_registry* pRegistry, uint32_t name, const char* pszInterface,
                         uint32_t version) {
        auto* pThis = static_cast<CWaylandKeyboard*>(pData);
        // Takes the first seat announced and ignores later ones.
        if (pThis->m_pSeat != nullptr || std::string_view(pszInterface) != wl_seat_interface.name) return;
        // Binding above the offered version is a protocol error, and above kSeatVersion events
        // could come that the listeners have no entry for: an offer of 9 binds 5, an offer of 3
        // binds 3.
        pThis->m_pSeat = static_cast<wl_seat*>(
            wl_registry_bind(pRegistry, name, &wl_seat_interface, std::min(version, kSeatVersion)));
        wl_seat_add_listener(pThis->m_pSeat, &kSeatListener, pThis);
    }
    static void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

    static void OnCapabilities(void* pData, wl_seat* pSeat, uint32_t capabilities) {
        auto* pThis = static_cast<CWaylandKeyboard*>(pData);
        // Capabilities can be announced again, so a keyboard already held is kept and not
        // requested twice.
        if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) == 0 || pThis->m_pKeyboard != nullptr) return;
        pThis->m_pKeyboard = wl_seat_get_keyboard(pSeat);
        wl_keyboard_add_listener(pThis->m_pKeyboard, &kKeyboardListener, pThis);
    }
    static void OnSeatName(void*, wl_seat*, const char*) {}

    static void OnKeymap(void* pData, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
        auto* pThis = static_cast<CWaylandKeyboard*>(pData);
        // State and keymap are replaced together. If anything below fails, both the old keymap's
        // state and its answers are gone, and IsLockOn gives no value.
        pThis->m_pState.reset();
        pThis->m_pKeymap.reset();
        void* pText = format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0)
                                                                 : MAP_FAILED;
        // The descriptor belongs to the receiver and is closed for any format; a mapping outlives
        // it.
        close(fd);
        if (pText == MAP_FAILED || pThis->m_pContext == nullptr) return;
        // The size sent counts the text's closing NUL, which the parser must not be given. A size
        // of 0 does not get here, as mmap refuses it.
        pThis->m_pKeymap.reset(xkb_keymap_new_from_buffer(pThis->m_pContext.get(), static_cast<const char*>(pText),
                                                          size - 1, XKB_KEYMAP_FORMAT_TEXT_V1,
                                                          XKB_KEYMAP_COMPILE_NO_FLAGS));
        munmap(pText, size);
        if (pThis->m_pKeymap != nullptr) pThis->m_pState.reset(xkb_state_new(pThis->m_pKeymap.get()));
    }
    static void OnEnter(void* pData, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {
        static_cast<CWaylandKeyboard*>(pData)->m_bFocused = true;
    }
    static void OnLeave(void* pData, wl_keyboard*, uint32_t, wl_surface*) {
        static_cast<CWaylandKeyboard*>(pData)->m_bFocused = false;
    }
    static void OnKey(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
    static void OnModifiers(void* pData, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched, uint32_t locked,
                            uint32_t group) {
        auto* pThis = static_cast<CWaylandKeyboard*>(pData);
        // Modifiers mean nothing before a keymap has come. The masks are the compositor's own
        // sums, so key events need no tracking; the group goes in as the locked layout.
        if (pThis->m_pState != nullptr)
            xkb_state_update_mask(pThis->m_pState.get(), depressed, latched, locked, 0, 0, group);
    }
    static void OnRepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}

    // Entries are matched to the protocol's events by position, so their order must stay, and an
    // event that is not needed still has its empty function.
    static constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};
    static constexpr wl_seat_listener kSeatListener = {OnCapabilities, OnSeatName};
    static constexpr wl_keyboard_listener kKeyboardListener = {OnKeymap, OnEnter,     OnLeave,
                                                               OnKey,    OnModifiers, OnRepeatInfo};

    wl_display* m_pDisplay;
    wl_event_queue* m_pQueue;
    wl_registry* m_pRegistry = nullptr;
    wl_seat* m_pSeat = nullptr;
    wl_keyboard* m_pKeyboard = nullptr;
    // Members are destroyed in reverse order: state, then keymap, then context.
    std::unique_ptr<xkb_context, XkbFree> m_pContext;
    std::unique_ptr<xkb_keymap, XkbFree> m_pKeymap;
    std::unique_ptr<xkb_state, XkbFree> m_pState;
    bool m_bFocused = false;
};

std::optional<bool> CWaylandLockKeys::IsLockOn(LockKey key) const {
    if (!IsWaylandPlatform()) return std::nullopt;
    if (m_pKeyboard == nullptr) {
        QPlatformNativeInterface* pNative = QGuiApplication::platformNativeInterface();
        auto* pDisplay = static_cast<wl_display*>(
            pNative != nullptr ? pNative->nativeResourceForIntegration("wl_display") : nullptr);
        // Nothing is stored here, so the next call tries again.
        if (pDisplay == nullptr) return std::nullopt;
        // Made once and kept for later calls; qApp owns it, not this object.
        m_pKeyboard = new CWaylandKeyboard(pDisplay, qApp);
    }
    return m_pKeyboard->IsLockOn(key);
}
