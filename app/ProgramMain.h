#pragma once
// The body of the quorvel program, shared with the test-only shell demo:
// parses the command line, opens the window (or the headless surface),
// installs the audio player and runs the shell's loop with `firstScene` as
// the scene shown at launch. Returns the exit code: 0 done, 1 could not
// start (no window, no renderer), 2 bad command line or unreadable/invalid
// script, 3 a script step failed.

#include <functional>

namespace qv {

class Scene;

int runProgram(int argc, char** argv, std::function<Scene*()> firstScene);

}  // namespace qv
