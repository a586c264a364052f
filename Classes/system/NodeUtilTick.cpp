/*
 * Holds the frame time in milliseconds, 0 until an update.
 */
#include "system/NodeUtilTick.h"

int NodeUtilTick::msCurTick = 0;
