// Planted: the framework's headers are Qt-free; its sources are not.
#include <QWidget>
