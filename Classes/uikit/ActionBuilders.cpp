/*
 * Builds the small steps that screens and layout files chain into sequences. Engine actions are
 * used directly where one fits; the other steps are function-call actions whose lambda gets the
 * running node and does its work then, not when the step is built.
 */
#include "uikit/ActionBuilders.h"

#include "engine/core/Director.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Scene.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/InstantActions.h"
#include "engine/core/actions/ScaleActions.h"
#include "engine/core/actions/Sequence.h"
#include "engine/render/Animate.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"

qv::IntervalAction* actionVisible(bool visible) { return qv::SetVisible::create(visible); }

qv::IntervalAction* actionEnable(bool enable) {
    return qv::CallFunc::create([enable](qv::Node* node) {
        // The cast also gives null for a null node, so this one test covers both cases.
        if (auto* item = dynamic_cast<qv::MenuItem*>(node)) item->setEnabled(enable);
    });
}

qv::IntervalAction* actionColor(const qv::Color3B& color) {
    return qv::CallFunc::create([color](qv::Node* node) {
        if (node) node->setColor(color);
    });
}

qv::IntervalAction* actionRemove() { return qv::RemoveSelf::create(); }

qv::IntervalAction* actionAddChild(const std::string& file) {
    return qv::CallFunc::create([file](qv::Node* node) {
        if (!node) return;
        if (qv::Node* child = NodeFromFile(file)) node->addChild(child);
    });
}

qv::IntervalAction* actionChangeScene(float delay, const std::string& name) {
    qv::CallFunc* change = qv::CallFunc::create([name](qv::Node*) {
        // The node is built only now, after the delay has passed.
        qv::Node* node = NodeFromName(name);
        if (!node) return;
        auto* scene = dynamic_cast<qv::Scene*>(node);
        if (!scene) {
            // The director is given a scene, so a plain node gets a new one around it.
            scene = qv::Scene::create();
            scene->addChild(node);
        }
        qv::Director::inst().replaceScene(scene);
    });
    return qv::Sequence::create({qv::DelayTime::create(delay), change});
}

static qv::IntervalAction* silentStep(const std::string& name) {
    // Still a real action, so a group holding nothing but sound steps is not empty.
    return qv::CallFunc::create([name](qv::Node*) {});
}

qv::IntervalAction* actionSFX(const std::string& file) { return silentStep(file); }
qv::IntervalAction* actionBGM(const std::string& file) { return silentStep(file); }
qv::IntervalAction* actionStopBGM() { return silentStep(std::string()); }

qv::IntervalAction* actionJump(float duration) {
    // Takes twice `duration`: 0.2 gives 0.4 seconds. Both scales are absolute, so a node that
    // started at 2.0 also ends at 1.0.
    return qv::Sequence::create({qv::ScaleTo::create(duration, 1.5f), qv::ScaleTo::create(duration, 1.0f)});
}

qv::IntervalAction* actionAnimation(const std::vector<qv::SpriteFrame>& frames, float delay) {
    return qv::Animate::create(frames, delay);
}
