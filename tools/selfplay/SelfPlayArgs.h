#pragma once
// Command line of quorvel-selfplay, checked strictly: every number must be
// a whole decimal number in its range, with nothing after it.

#include <string>
#include <vector>

struct SelfPlayArgs {
    enum class Command { None, Match, DeadPos, Throws };

    Command command = Command::None;
    int count = 0;       // games, or throws
    int levels[2] = {};  // match: seat 0, seat 1
    int gameType = 0;    // deadpos
    int level = 0;       // deadpos
    bool nack = false;   // throws
    bool seeded = false;
    unsigned seed = 0;
    bool quiet = false;  // no progress line
    std::string error;   // set when the command line is not accepted
};

// args without the program name.
SelfPlayArgs parseSelfPlayArgs(const std::vector<std::string>& args);

extern const char* const kSelfPlayUsage;
