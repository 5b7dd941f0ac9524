// Where the About box's links find the read-me, the licence and the notes.
#include "res/CaromixResources.h"
#include "res/SourceTree.h"

constinit const RES_DOCUMENTS g_resDocuments{CAROMIX_INSTALLED_DOCS, CAROMIX_BINARY_DIR, CAROMIX_SOURCE_DIR};
