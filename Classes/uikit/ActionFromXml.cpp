// Sections: timed actions · wrappers · groups · instant steps · dispatch.
#include "uikit/ActionFromXml.h"

#include <functional>
#include <map>
#include <string>

#include "engine/core/actions/Blink.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/EaseActions.h"
#include "engine/core/actions/FadeActions.h"
#include "engine/core/actions/MoveActions.h"
#include "engine/core/actions/Repeat.h"
#include "engine/core/actions/RotateActions.h"
#include "engine/core/actions/ScaleActions.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "uikit/ActionBuilders.h"
#include "uikit/NodeAttributes.h"

namespace {

using AEL::AEXml;
using Builder = std::function<qv::Action*(AEXml*, float dur)>;

// ---- timed actions

qv::Action* moveTo(AEXml* e, float dur) { return qv::MoveTo::create(dur, posFromXml(e, qv::Vec2())); }
// The same reader as for MoveTo, but here the vector is an offset and not a destination.
qv::Action* moveBy(AEXml* e, float dur) { return qv::MoveBy::create(dur, posFromXml(e, qv::Vec2())); }
qv::Action* scaleTo(AEXml* e, float dur) { return qv::ScaleTo::create(dur, scaleFromXml(e, 1.0f, "")); }
// The suffixes "X" and "Y" make the reader fetch one scale per axis, where ScaleTo uses a single
// one for both.
qv::Action* scaleXYTo(AEXml* e, float dur) {
    return qv::ScaleTo::create(dur, scaleFromXml(e, 1.0f, "X"), scaleFromXml(e, 1.0f, "Y"));
}
qv::Action* scaleBy(AEXml* e, float dur) { return qv::ScaleBy::create(dur, scaleFromXml(e, 1.0f, "")); }
qv::Action* rotateTo(AEXml* e, float dur) { return qv::RotateTo::create(dur, e->getAttrValue<float>("angle", 0.0f)); }
qv::Action* rotateBy(AEXml* e, float dur) { return qv::RotateBy::create(dur, e->getAttrValue<float>("angle", 0.0f)); }
qv::Action* fadeTo(AEXml* e, float dur) {
    // Only the low eight bits count: 256 becomes 0 and -1 becomes 255.
    return qv::FadeTo::create(dur, static_cast<uint8_t>(e->getAttrValue<int>("opacity", 0) & 0xff));
}
qv::Action* blink(AEXml* e, float dur) { return qv::Blink::create(dur, e->getAttrValue<int>("blink", 0)); }
// Reads "dur" itself; it is the same value that ActionFromXml hands to the builders.
qv::Action* delayTime(AEXml* e, float) { return qv::DelayTime::create(e->getAttrValue<float>("dur", 0.0f)); }

// ---- wrappers: the first "Action" child, which must be a timed action

qv::IntervalAction* innerAction(AEXml* e) {
    AEL::AEXmlPtr child = e->getChild("Action");
    if (!child) return nullptr;
    // Goes back through the dispatch, so wrappers can be nested, such as a Repeat around an EaseIn
    // around a MoveTo.
    qv::Action* a = ActionFromXml(child.get());
    // The cast gives null both for a child that built nothing and for one that is not a timed
    // action, such as RepeatForever. The wrapper around it then builds nothing either.
    return dynamic_cast<qv::IntervalAction*>(a);
}

qv::Action* repeat(AEXml* e, float) {
    qv::IntervalAction* inner = innerAction(e);
    // Without "times" the inner action runs once.
    return inner ? qv::Repeat::create(inner, e->getAttrValue<int>("times", 1)) : nullptr;
}
qv::Action* repeatForever(AEXml* e, float) {
    qv::IntervalAction* inner = innerAction(e);
    return inner ? qv::RepeatForever::create(inner) : nullptr;
}
// One builder serves all the eases in the table; the ease class is the only difference. "val" is
// handed on as the ease's parameter, 0 when missing.
template <class Ease>
qv::Action* ease(AEXml* e, float) {
    qv::IntervalAction* inner = innerAction(e);
    return inner ? Ease::create(inner, e->getAttrValue<float>("val", 0.0f)) : nullptr;
}

// ---- groups

std::vector<qv::IntervalAction*> timedChildren(AEXml* e) {
    std::vector<qv::IntervalAction*> out;
    // The cast is the filter: children MoveTo, RepeatForever, FadeOut leave MoveTo and FadeOut, in
    // that order.
    for (qv::Action* a : ActionsFromXml(e))
        if (auto* timed = dynamic_cast<qv::IntervalAction*>(a)) out.push_back(timed);
    return out;
}
qv::Action* sequence(AEXml* e, float) {
    std::vector<qv::IntervalAction*> list = timedChildren(e);
    // Null travels upwards: an empty group inside another group is left out there, and the outer
    // one may become empty in turn.
    return list.empty() ? nullptr : qv::Sequence::create(list);
}
qv::Action* spawn(AEXml* e, float) {
    std::vector<qv::IntervalAction*> list = timedChildren(e);
    return list.empty() ? nullptr : qv::Spawn::create(list);
}

// ---- instant steps

qv::Action* visible(AEXml* e, float) { return actionVisible(e->getAttrValue<bool>("visible", true)); }
qv::Action* remove(AEXml*, float) { return actionRemove(); }
qv::Action* addChild(AEXml* e, float) { return actionAddChild(e->getAttrValue("file")); }
// Here "dur" is the wait before the change, not the length of a transition.
qv::Action* changeScene(AEXml* e, float) {
    return actionChangeScene(e->getAttrValue<float>("dur", 0.0f), e->getAttrValue("scene"));
}
// "dur" is passed as the delay of each frame, not as the length of the whole animation.
qv::Action* animation(AEXml*, float dur) { return actionAnimation(FramesFromXml(nullptr), dur); }
qv::Action* sfx(AEXml* e, float) { return actionSFX(e->getAttrValue("file")); }
qv::Action* bgm(AEXml* e, float) { return actionBGM(e->getAttrValue("file")); }
qv::Action* stopBgm(AEXml*, float) { return actionStopBGM(); }

// The table is built on the first call and then kept. All builders share one signature so that
// they fit in it; those that need no element or duration ignore the argument. A new action type
// needs a builder and an entry here, under the exact name used in layouts.
const std::map<std::string, Builder, std::less<>>& builders() {
    static const std::map<std::string, Builder, std::less<>> s_builders = {
        {"MoveTo", moveTo},
        {"MoveBy", moveBy},
        {"ScaleTo", scaleTo},
        {"ScaleXYTo", scaleXYTo},
        {"ScaleBy", scaleBy},
        {"RotateTo", rotateTo},
        {"RotateBy", rotateBy},
        {"FadeIn", [](AEXml*, float dur) -> qv::Action* { return qv::FadeIn::create(dur); }},
        {"FadeOut", [](AEXml*, float dur) -> qv::Action* { return qv::FadeOut::create(dur); }},
        {"FadeTo", fadeTo},
        {"Blink", blink},
        {"DelayTime", delayTime},
        {"Sequence", sequence},
        {"Spawn", spawn},
        {"Repeat", repeat},
        {"RepeatForever", repeatForever},
        {"EaseIn", ease<qv::EaseIn>},
        {"EaseInOut", ease<qv::EaseInOut>},
        {"EaseElasticIn", ease<qv::EaseElasticIn>},
        {"Visible", visible},
        {"Remove", remove},
        {"AddChild", addChild},
        {"ChangeScene", changeScene},
        {"Animation", animation},
        {"SFX", sfx},
        {"BGM", bgm},
        {"StopBGM", stopBgm},
    };
    return s_builders;
}

}  // namespace

// The builders for groups and wrappers call back into this function for their children, so the
// recursion goes as deep as the layout is nested.
qv::Action* ActionFromXml(AEL::AEXml* element) {
    if (!element) return nullptr;
    const float dur = element->getAttrValue<float>("dur", 0.0f);
    auto it = builders().find(element->getAttrValue("type"));
    // An unknown type gives null, which callers treat as "leave this one out".
    return it == builders().end() ? nullptr : it->second(element, dur);
}

std::vector<qv::Action*> ActionsFromXml(AEL::AEXml* element) {
    std::vector<qv::Action*> out;
    if (!element) return out;
    // Element names are not checked here, unlike in the wrappers, which accept only a child named
    // "Action". Children that build nothing are skipped, so the result can be shorter than the
    // child list.
    for (const AEL::AEXmlPtr& child : element->getChildren())
        if (qv::Action* a = ActionFromXml(child.get())) out.push_back(a);
    return out;
}

qv::Action* ActionFromFile(const char*) { return nullptr; }
std::vector<qv::SpriteFrame> FramesFromXml(AEL::AEXml*) { return {}; }
qv::SpriteFrame SpriteFrameFromXml(AEL::AEXml*) { return {}; }
