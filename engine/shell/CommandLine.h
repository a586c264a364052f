#pragma once
// The `quorvel` program's command line. Parsing never exits or prints: it
// returns the options or a message naming the bad argument, and the caller
// decides what to do (print usage, exit non-zero).

#include <optional>
#include <string>
#include <vector>

namespace qv {

struct ShellOptions {
    bool headless = false;   // offscreen renderer, no window, no audio device
    bool fast = false;       // virtual time: one frame interval per frame, no sleeping
    bool help = false;
    std::string scriptPath;  // "" = no script
    int width = 640;         // window (or offscreen surface) size in pixels
    int height = 960;
    std::string language;    // "" = the environment's
    std::string dataDir;     // "" = the default writable folder
    std::optional<unsigned> seed;  // none = seed from the wall clock
};

struct CommandLineResult {
    ShellOptions options;
    std::string error;  // "" when the line parsed
    bool ok() const { return error.empty(); }
};

// args excludes the program name.
CommandLineResult parseCommandLine(const std::vector<std::string>& args);

// The text --help prints, one flag a line.
std::string commandLineUsage();

}  // namespace qv
