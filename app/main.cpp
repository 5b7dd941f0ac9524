// Caromix: balls on a field, each moved by a thread of its own.
#include <QCoreApplication>

#include "platform/ui/ResourceHandle.h"
#include "platform/ui/WinMain.h"
#include "res/CaromixResources.h"

int main(int argc, char* argv[]) {
    AfxSetResourceHandle(&g_resCaromix);
    QCoreApplication::setApplicationVersion(QStringLiteral(CAROMIX_VERSION));
    return AfxWinMain(argc, argv);
}
