/*
 * Converts the live microsecond reading to milliseconds, dividing before it narrows to int.
 */
#include "system/base/Clock.h"

#include "engine/platform/TimeSource.h"

int getCurTime() { return static_cast<int>(qv::TimeSource::inst().nowMicros() / 1000); }
