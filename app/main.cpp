// Caromix: balls on a field, each moved by a thread of its own.
#include <malloc.h>

#include <QGuiApplication>

#include "platform/ui/ResourceHandle.h"
#include "platform/ui/WinMain.h"
#include "res/CaromixResources.h"

int main(int argc, char* argv[]) {
    // One malloc arena for every thread, set before Qt or a ball starts one.
    // glibc would give each thread an arena of its own, up to eight per core,
    // and each reserves 64 MiB of address space: a ball then cost 66 MB
    // instead of its stack and its object (about 0.35 MB), and a limit on
    // the address space was reached after a few dozen balls. Measured here,
    // with 0 / 20 / 160 balls: 0.19 / 0.19 / 0.24 GB with one arena, 0.24 /
    // 0.25 / 0.30 with two, 0.66 / 0.67 / 0.71 with eight. Ball threads
    // allocate only as they start and the drawing's helpers keep their
    // buffers, so the one arena costs the GUI thread nothing measurable
    // (its CPU with 300 balls is the same as with an arena per thread).
    mallopt(M_ARENA_MAX, 1);
    AfxSetResourceHandle(&g_resCaromix);
    QCoreApplication::setApplicationVersion(QStringLiteral(CAROMIX_VERSION));
    // The id that the desktop entry, the icons and the metainfo are named by.
    QGuiApplication::setDesktopFileName(QStringLiteral(CAROMIX_APP_ID));
    return AfxWinMain(argc, argv);
}
