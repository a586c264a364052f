#pragma once
// Small actions the screens put into their own sequences. Each returns an
// autoreleased engine action; the instant ones act on the node that runs
// them (the target of the enclosing sequence). Captured values are copied
// when the action is built.

#include <string>
#include <vector>

#include "engine/core/Color.h"

#include "engine/render/SpriteFrame.h"

namespace qv {
class Action;
class IntervalAction;
}

qv::IntervalAction* actionVisible(bool visible);
// The node must be a menu item; any other node is left alone.
qv::IntervalAction* actionEnable(bool enable);
qv::IntervalAction* actionColor(const qv::Color3B& color);
qv::IntervalAction* actionRemove();
// Builds a node from the layout file and adds it as the node's last child.
qv::IntervalAction* actionAddChild(const std::string& file);
// Waits `delay` seconds, then replaces the running screen, without a
// transition, by NodeFromName(name) (a node that is no scene is put into a
// new one). A name the registry cannot build leaves the screen in place.
qv::IntervalAction* actionChangeScene(float delay, const std::string& name);
// Sound steps: carry the name and do nothing when run. Layouts must not
// rely on them for sound.
qv::IntervalAction* actionSFX(const std::string& file);
qv::IntervalAction* actionBGM(const std::string& file);
qv::IntervalAction* actionStopBGM();
// Scale to 1.5 then back to 1.0, each over `duration` seconds.
qv::IntervalAction* actionJump(float duration);
// A frame animation of `frames` with `delay` seconds per frame. Layouts have
// no frame form yet, so the list is always empty and nothing changes.
qv::IntervalAction* actionAnimation(const std::vector<qv::SpriteFrame>& frames, float delay);
