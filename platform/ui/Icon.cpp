#include "platform/ui/Icon.h"

#include <map>
#include <utility>

#include "platform/ui/ResourceHandle.h"
#include "platform/ui/qt/IconImage.h"
#include "platform/ui/qt/ResourceImages.h"

HINSTANCE AfxGetInstanceHandle() { return AfxGetResourceHandle(); }

HICON LoadIcon(HINSTANCE hInstance, UINT nIDResource) {
    const RES_ICON* pIcon = hInstance != nullptr ? hInstance->FindIcon(nIDResource) : nullptr;
    if (pIcon == nullptr) return nullptr;
    // The handles outlive every window; they hold no Qt object, which must
    // not outlive the application object.
    static std::map<const RES_ICON*, ICON_RESOURCE> handles;
    return &handles.try_emplace(pIcon, ICON_RESOURCE{pIcon}).first->second;
}

QIcon IconImage(HICON hIcon) { return hIcon != nullptr ? IconFromResource(*hIcon->pIcon) : QIcon(); }
