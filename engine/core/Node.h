#pragma once
// The scene-graph node.
//
// Coordinates: y up, origin bottom-left. A node's position is where its
// anchor point (fractions of its content size) sits in the parent's space;
// with ignoreAnchorForPosition the node's own origin sits there instead
// (scale and rotation still pivot about the anchor). Rotation is in degrees,
// clockwise. Children are drawn in local z-order, then order of arrival
// (insertion, or the last change of z-order); those with z < 0 behind the
// node's own drawing.
//
// Ownership: a parent retains its children. Actions and scheduled callbacks
// run only while the node is part of the running scene (between onEnter and
// onExit); removal with cleanup stops them. All of it is frame-thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace qv {

class Action;
class Renderer;

class Node : public Ref {
public:
    static Node* create();  // autoreleased
    Node();
    ~Node() override;

    // --- identity
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

    // --- tree
    Node* getParent() const { return m_parent; }
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    // Adds as the last child among equal z-orders. A child that already has
    // a parent, a null child, or the node itself are refused (logged).
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // cleanup stops the removed node's actions and callbacks (recursively).
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    int getLocalZOrder() const { return m_localZ; }
    void setLocalZOrder(int z);
    // Children in drawing order (sorts lazily).
    const std::vector<Node*>& sortedChildren();

    // --- geometry
    const Vec2& getPosition() const { return m_position; }
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getAnchorPoint() const { return m_anchor; }
    virtual void setAnchorPoint(const Vec2& a);
    bool isIgnoreAnchorForPosition() const { return m_ignoreAnchor; }
    void setIgnoreAnchorForPosition(bool ignore);
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setContentSize(const Size& s);
    float getScale() const { return m_scaleX; }  // the horizontal factor
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setScale(float s);
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    void setScale(float sx, float sy);
    float getRotation() const { return m_rotation; }
    virtual void setRotation(float degreesClockwise);

    // --- look
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool v) { m_visible = v; }
    const Color3B& getColor() const { return m_color; }
    virtual void setColor(const Color3B& c) { m_color = c; }
    uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(uint8_t o) { m_opacity = o; }
    // When enabled, the node's opacity (colour) multiplies into its
    // descendants' drawing. Off for plain nodes, on for menus and items.
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeOpacityEnabled(bool on) { m_cascadeOpacity = on; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    void setCascadeColorEnabled(bool on) { m_cascadeColor = on; }
    // Values in effect at the last draw (own value times cascaded ones).
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }

    // --- transforms
    // Node space → parent space.
    const AffineTransform& nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(const Vec2& local) const { return nodeToWorldTransform().apply(local); }
    // The content rectangle in the parent's space (bounding box).
    Rect getBoundingBox() const;
    // Clipping only hides drawing; touch handlers ask this so that a part
    // scrolled out of a clipped view does not answer a tap either.
    // True when the world point lies inside the clip of this node and of
    // every ancestor that clips.
    bool isVisibleThroughClipsAt(const Vec2& world) const;
    // Whether this node's own clip hides the world point from its subtree.
    virtual bool clipsTouchAt(const Vec2& world) const { return false; }

    // --- actions
    // Starts the action on this node; the node's action list retains it.
    // Returns the action. A null action is ignored.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduled callbacks; dt in seconds
    using UpdateFn = std::function<void(float dt)>;
    // Calls fn every `interval` seconds (0: every frame) under `key`,
    // replacing an earlier callback of this node with the same key.
    void schedule(const UpdateFn& fn, const std::string& key, float interval = 0);
    // Calls fn once, `delay` seconds from now.
    void scheduleOnce(const UpdateFn& fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;
    // Schedules update(dt) every frame under the key "update".
    void scheduleUpdate();
    virtual void update(float dt) {}

    // --- life in the running scene
    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and callbacks of this node and all descendants.
    virtual void cleanup();

    // --- drawing
    // Draws the node and its subtree under the parent's world transform.
    virtual void visit(Renderer& r, const AffineTransform& parentWorld, uint8_t parentOpacity,
                       const Color3B& parentColor);
    // Draws this node's own content; world maps node space to the screen.
    virtual void draw(Renderer& r, const AffineTransform& world) {}

protected:
    void visitChildren(Renderer& r, const AffineTransform& world);
    void markTransformDirty() { m_transformDirty = true; }

private:
    void insertChild(Node* child, int z);
    void detachChild(size_t index, bool cleanup);

    int m_tag = 0;
    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    int m_localZ = 0;
    uint64_t m_arrival = 0;
    bool m_childrenSorted = true;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    bool m_ignoreAnchor = false;
    mutable bool m_transformDirty = true;
    mutable AffineTransform m_transform;

    bool m_visible = true;
    Color3B m_color;
    uint8_t m_opacity = 255;
    bool m_cascadeOpacity = false, m_cascadeColor = false;
    uint8_t m_displayedOpacity = 255;
    Color3B m_displayedColor;

    bool m_running = false;
};

}  // namespace qv
