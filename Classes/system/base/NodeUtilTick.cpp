/*
 * Defines the shared millisecond tick, which starts at zero.
 */
#include "system/base/NodeUtilTick.h"

int NodeUtilTick::msCurTick = 0;
