#pragma once
// The service clock: one millisecond time base for every delay in the app.

// Milliseconds since the first call in the process (which returns 0),
// truncated to int. The first call is made at start-up on the frame thread,
// before any other thread exists; afterwards any thread may read it.
int getCurTime();

// Where getCurTime reads the time from. The app reads the wall clock; tests
// and scripted runs switch to a virtual clock that stands still until it is
// advanced (getCurTime then returns exactly the virtual time), so timed
// behaviour is exact and needs no sleeping.
void useVirtualClock(int startMs);
void advanceVirtualClock(int ms);
void useWallClock();
bool isVirtualClock();
