#pragma once
// The service clock: one millisecond time base for every delay in the app.
// It is a view of the program's one time source (qv::TimeSource): the wall
// clock in the app, virtual time under `--fast` and in tests. The message
// bus reads the frame's reading through BasicSystem::getCurrentTime().

// The live reading of the time source in whole milliseconds, truncated to
// int. Any thread may read it.
int getCurTime();
