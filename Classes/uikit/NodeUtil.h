#pragma once
// Node utilities: reaching the parts of a layout by child path, setting
// texts, binding buttons and running actions, plus two process-wide hooks
// the toolkit calls without knowing the rest of the game (the key-text
// conversion, wired to the string bag, and the click sound).
//
// Child paths: segments separated by "/", each naming a direct child by its
// node name (exact, case-sensitive); ".." names the parent. Only the first
// child of a name is followed.
//
// msCurTick (milliseconds of the service clock, written once per frame by
// the frame update) comes from NodeUtilTick, so the services below the
// toolkit can set it. Frame thread only.

#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "system/base/NodeUtilTick.h"

namespace qv {
class Action;
class MenuItem;
class Node;
}

class NodeUtil : public NodeUtilTick {
public:
    using PlayClickFunc = std::function<void()>;
    using ConvertStringFunc = std::function<std::string(const std::string&)>;
    using ItemCallback = std::function<void(qv::MenuItem*)>;

    static PlayClickFunc msPlayClickFunc;
    static ConvertStringFunc msConvertStringFunc;

    // An empty hook is stored as is and never called.
    static void SetPlayClickFunc(PlayClickFunc f);
    static void DoPlayClick();
    static void SetConvertStringFunc(ConvertStringFunc f);
    // "#key" -> the conversion of "key"; any other text unchanged.
    static std::string ConvertString(const std::string& text);

    // The node at path from node, by the rules of every child path
    // (qv::nodeAtPath: "..", only the first child of a name is followed).
    static qv::Node* FindChild(qv::Node* node, const std::string& path);
    static const qv::Node* FindChild(const qv::Node* node, const std::string& path);
    // Sets the text of the text holder at path (no conversion).
    static void ChildString(qv::Node* node, const std::string& path, const std::string& text);
    // Makes the menu item at path call `callback(item)` and then, when
    // playClick, the click hook.
    static void ChildCallback(qv::Node* node, const std::string& path, ItemCallback callback,
                              bool playClick = true);
    // Starts the action on the node at path; an action not started is left
    // to the autorelease pool.
    static void ChildAction(qv::Node* node, const std::string& path, qv::Action* action);

    // Calls (n->*setter)(value) on every descendant of node, children before
    // their parent and in child order, then on node itself.
    template <class V, class N = qv::Node>
    static void CascadeFuncSet(qv::Node* node, void (N::*setter)(const V&), const V& value);

    // Left open by the layouts: with node's parent == ancestor, ancestor's
    // position + pos; otherwise node's position + pos; pos when either is
    // null.
    static qv::Vec2 CalcRelativePosition(qv::Node* ancestor, qv::Node* node, const qv::Vec2& pos);
};

// "MM:SS": minutes within the hour, seconds within the minute.
std::string toStringTimeMMSS(int seconds);

#include "uikit/NodeUtil.inl"
