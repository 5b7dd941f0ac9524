// Planted: the field may not see the shell.
#include "ball/BallThread.h"
#include "shell/MainFrame.h"
