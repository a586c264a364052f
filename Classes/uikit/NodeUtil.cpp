/*
 * Finds nodes of a built layout by child path and acts on them, and holds two replaceable
 * process-wide hooks, one for the click sound and one for key texts. The Child functions resolve
 * their target through FindChild and do nothing when no fitting node is there. Both hooks start
 * with working defaults, so the helpers can be used before anything is installed.
 */
#include "uikit/NodeUtil.h"

#include <cstdio>

#include "engine/core/MenuItem.h"
#include "engine/core/NodePath.h"
#include "engine/core/TextHolder.h"
#include "engine/core/actions/Action.h"

NodeUtil::PlayClickFunc NodeUtil::msPlayClickFunc = [] {};
NodeUtil::ConvertStringFunc NodeUtil::msConvertStringFunc = [](const std::string& s) { return s; };

void NodeUtil::SetPlayClickFunc(PlayClickFunc f) { msPlayClickFunc = std::move(f); }

void NodeUtil::DoPlayClick() {
    if (msPlayClickFunc) msPlayClickFunc();
}

void NodeUtil::SetConvertStringFunc(ConvertStringFunc f) { msConvertStringFunc = std::move(f); }

std::string NodeUtil::ConvertString(const std::string& text) {
    if (text.empty() || text[0] != '#') return text;
    // With an empty hook "#ok" becomes "ok", the same result the default hook gives.
    if (!msConvertStringFunc) return text.substr(1);
    return msConvertStringFunc(text.substr(1));
}

qv::Node* NodeUtil::FindChild(qv::Node* node, const std::string& path) { return qv::nodeAtPath(node, path); }

const qv::Node* NodeUtil::FindChild(const qv::Node* node, const std::string& path) {
    return FindChild(const_cast<qv::Node*>(node), path);
}

void NodeUtil::ChildString(qv::Node* node, const std::string& path, const std::string& text) {
    if (auto* holder = dynamic_cast<qv::TextHolder*>(FindChild(node, path))) holder->setString(text);
}

void NodeUtil::ChildCallback(qv::Node* node, const std::string& path, ItemCallback callback, bool playClick) {
    auto* item = dynamic_cast<qv::MenuItem*>(FindChild(node, path));
    if (!item) return;
    // The click hook is read when the item fires, not when it is bound, so a hook installed later
    // still applies.
    item->setCallback([callback = std::move(callback), playClick](qv::MenuItem* it) {
        if (callback) callback(it);
        if (playClick) DoPlayClick();
    });
}

void NodeUtil::ChildAction(qv::Node* node, const std::string& path, qv::Action* action) {
    if (qv::Node* target = FindChild(node, path)) target->runAction(action);
}

qv::Vec2 NodeUtil::CalcRelativePosition(qv::Node* ancestor, qv::Node* node, const qv::Vec2& pos) {
    if (!ancestor || !node) return pos;
    if (node->getParent() != ancestor) return node->getPosition() + pos;
    return ancestor->getPosition() + pos;
}

std::string toStringTimeMMSS(int seconds) {
    char buf[32];
    // 3725 seconds give 62 - 1 * 60 = 2 minutes and 5 seconds, "02:05"; whole hours are dropped.
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60 - (seconds / 3600) * 60, seconds % 60);
    return buf;
}
