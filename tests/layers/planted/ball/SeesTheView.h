// Planted: the ball layer may not see the view.
#include <vector>

#include "ball/BallField.h"
#include "field/CaromixView.h"
#include "platform/Mutex.h"
