#pragma once
// Actions from layout elements: an element's "type" names the action, "dur"
// its duration in seconds (absent: 0). Types are compared exactly; an
// unknown or missing type builds nothing. Wrapping types ("Repeat",
// "RepeatForever", the eases) take their first child named "Action" and
// build nothing without it. Built actions are autoreleased.
//
// Groups ("Sequence", "Spawn") leave out children that build no action, and
// children that never end ("RepeatForever"), which a group cannot hold; a
// group left with no member builds nothing.

#include <vector>

#include "ael/AEXml.h"

#include "engine/render/SpriteFrame.h"

namespace qv {
class Action;
}

qv::Action* ActionFromXml(AEL::AEXml* element);
inline qv::Action* ActionFromXml(const AEL::AEXmlPtr& element) { return ActionFromXml(element.get()); }
// One action per child element that builds one, in document order.
std::vector<qv::Action*> ActionsFromXml(AEL::AEXml* element);
// No file form of actions exists yet: always null, the path is not read.
qv::Action* ActionFromFile(const char* path);
// Frame lists for "Animation" have no layout form yet: always empty / null.
std::vector<qv::SpriteFrame> FramesFromXml(AEL::AEXml* element);
// A frame without texture ("none").
qv::SpriteFrame SpriteFrameFromXml(AEL::AEXml* element);
