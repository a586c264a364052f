// quorvel-shell-demo: the quorvel program with the engine's demo scene in
// place of the logo, for the shell's own program tests. The demo scene is
// no screen of the game, so the second half of start-up runs at launch.

#include "app/ProgramMain.h"
#include "app/demo/DemoScene.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"

int main(int argc, char** argv) {
    return qv::runProgram(argc, argv, [] {
        AEL::BaseSystem<BasicSystem>::inst().initializeNext();
        return qv::DemoScene::create();
    });
}
