/*
 * Turns a built screen into a scene, finds the running screen by its tag and swaps scenes. Failure
 * travels as a null scene from WrapScreen() to Show(), which then leaves the director alone.
 */
#include "scenes/common/SceneUtil.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "scenes/common/BaseScene.h"

namespace {

// "LocalLobbyScene" rather than the compiler's "15LocalLobbyScene".
std::string readableTypeName(const char* mangled) {
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    // The demangler allocates its result with malloc, hence free(), which also accepts the null of
    // a failed call.
    std::free(plain);
    return name;
}

}  // namespace

namespace SceneUtil {

qv::Scene* AddSceneBase(qv::Scene* scene) { return scene; }

// Takes over the caller's reference to the screen: released at once on failure, autoreleased on
// success.
qv::Scene* WrapScreen(BaseScene* screen, bool created, int tag, const char* what) {
    if (!screen || !created) {
        QV_LOGE("Scene: could not create %s; the running screen stays", readableTypeName(what).c_str());
        if (screen) screen->release();
        return nullptr;
    }
    screen->autorelease();
    qv::Scene* scene = qv::Scene::create();
    scene->addChild(screen, 0, tag);
    return scene;
}

BaseScene* runningScreen() {
    qv::Scene* running = qv::Director::inst().getRunningScene();
    if (!running) return nullptr;
    // Null also when the tagged child is not a BaseScene.
    return dynamic_cast<BaseScene*>(running->getChildByTag(kScreenTag));
}

bool Show(qv::Scene* scene) {
    if (!scene) return false;
    qv::Director::inst().replaceScene(scene);
    return true;
}

}  // namespace SceneUtil
