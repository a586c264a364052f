/*
 * Builds autoreleased scenes whose size is read from the director once, in the constructor.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace qv {

Scene* Scene::create() {
    auto* s = new Scene;
    s->autorelease();
    return s;
}

Scene::Scene() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::inst().getVisibleSize());
}

}  // namespace qv
