// quorvel: the game in a window, or headless under a script. It starts at
// the logo screen. Exit codes: see app/ProgramMain.h.

#include "app/ProgramMain.h"
#include "scenes/title/LogoScene.h"

int main(int argc, char** argv) {
    return qv::runProgram(argc, argv, [] { return LogoScene::createScene(); });
}
