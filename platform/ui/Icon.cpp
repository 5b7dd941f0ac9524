#include "platform/ui/Icon.h"

#include <QApplication>
#include <QStyle>
#include <map>
#include <utility>

#include "platform/ui/ResourceHandle.h"
#include "platform/ui/qt/IconImage.h"

HINSTANCE AfxGetInstanceHandle() { return AfxGetResourceHandle(); }

HICON LoadIcon(HINSTANCE hInstance, UINT nIDResource) {
    if (hInstance == nullptr) return nullptr;
    // The handles outlive every window; they hold no Qt object, which must
    // not outlive the application object.
    static std::map<std::pair<HINSTANCE, UINT>, ICON_RESOURCE> handles;
    const auto key = std::make_pair(hInstance, nIDResource);
    return &handles.try_emplace(key, ICON_RESOURCE{hInstance, nIDResource}).first->second;
}

QIcon IconImage(HICON hIcon) {
    if (hIcon == nullptr) return {};
    // The resource tables carry no icon pictures yet: every id shows the
    // style's picture of a program until they do.
    return QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
}
