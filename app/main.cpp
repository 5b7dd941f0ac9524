// Caromix: balls on a field, each moved by a thread of its own.
#include <QGuiApplication>

#include "platform/ui/ResourceHandle.h"
#include "platform/ui/WinMain.h"
#include "res/CaromixResources.h"

int main(int argc, char* argv[]) {
    AfxSetResourceHandle(&g_resCaromix);
    QCoreApplication::setApplicationVersion(QStringLiteral(CAROMIX_VERSION));
    // The id that the desktop entry, the icons and the metainfo are named by.
    QGuiApplication::setDesktopFileName(QStringLiteral(CAROMIX_APP_ID));
    return AfxWinMain(argc, argv);
}
