// Caromix: balls on a field, each moved by a thread of its own.
#include "platform/ui/ResourceHandle.h"
#include "platform/ui/WinMain.h"
#include "res/CaromixResources.h"

int main(int argc, char* argv[]) {
    AfxSetResourceHandle(&g_resCaromix);
    return AfxWinMain(argc, argv);
}
