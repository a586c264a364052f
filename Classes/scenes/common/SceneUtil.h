#pragma once
// Building a screen's scene, and changing screens.
//
//   SceneUtil::Create<T>()   a new engine scene holding a new T, tag 0: the
//                            way every screen change builds its scene. Code
//                            that needs the running screen finds it as the
//                            child with tag 0 (runningScreen()).
//   SceneUtil::CreateTagged<T>(1)
//                            the same with tag 1 and without AddSceneBase: what
//                            the screens' static createScene() and their
//                            layout elements build. Such a screen is not found
//                            by runningScreen().
//   SceneUtil::Replace<T>()  Create<T>() and show it in place of the running
//                            scene.
//
// When T's creation step fails, nothing is shown in its place: one line is
// logged, null is returned and the running screen stays, still taking input.
// (A blank scene that takes no input would leave the player stuck.)

#include <new>
#include <typeinfo>

#include "engine/core/Scene.h"

class BaseScene;

namespace SceneUtil {

// The tag of the screen layer inside a scene built by Create<T>().
constexpr int kScreenTag = 0;
// The tag of the screen layer inside a scene built by createScene().
constexpr int kLayoutScreenTag = 1;

// The one place every scene built by Create<T>() passes; returns it unchanged.
qv::Scene* AddSceneBase(qv::Scene* scene);

// Wraps a freshly built screen into a new scene. `screen` is the result of
// T's construction and creation step, or null when that failed (`what`, the
// type's name as typeid gives it, names the screen in the log line). Returns null on failure.
qv::Scene* WrapScreen(BaseScene* screen, bool created, int tag, const char* what);

// The screen (tag 0) of the running scene, or null.
BaseScene* runningScreen();

// Shows `scene` in place of the running one; a null scene changes nothing.
// Returns whether the screen changed.
bool Show(qv::Scene* scene);

template <class T>
qv::Scene* CreateTagged(int tag) {
    T* screen = new (std::nothrow) T();
    if (!screen) return WrapScreen(nullptr, false, tag, typeid(T).name());
    bool ok = screen->init();
    return WrapScreen(screen, ok, tag, typeid(T).name());
}

template <class T>
qv::Scene* Create() {
    qv::Scene* scene = CreateTagged<T>(kScreenTag);
    return scene ? AddSceneBase(scene) : nullptr;
}

template <class T>
bool Replace() {
    return Show(Create<T>());
}

}  // namespace SceneUtil
