#pragma once
// Wall-clock helpers for texts shown to the player.

#include <ctime>
#include <string>

// Seconds since 1970, as time() gives them.
time_t getUNIXTimeStamp();

// The local time of `seconds` (since 1970) as "%Y%m%d %I:%M%p", for example
// "20240105 03:07PM"; at most 19 characters.
std::string convertUnixTimeStamp2String(int seconds);

// A duration: "1h:02m:05s" from an hour on, "2m:05s" from a minute on, else
// "59s". Parts are truncated toward zero, so a negative input gives
// negative parts.
std::string toHMSString(int seconds);
