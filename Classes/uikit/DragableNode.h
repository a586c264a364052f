#pragma once
// A drag area that scrolls another node (its target) inside fixed ranges,
// keeps gliding after the finger lifts and shows thin scroll bars while the
// content moves. The node's content size is the visible frame; its layout
// "ui/common/dragable.xml" provides the bars "width" (horizontal) and
// "height" (vertical).
//
// Ranges are those of the target's position: x in [min x, max x] (min x
// negative when the target is wider than the frame), y in [min y, max y].
// Velocity is the smoothed movement per touch-move event, in points; after
// release the speed falls by 200 points per second, one glide step per
// drawn frame, measured on NodeUtil::msCurTick (milliseconds).

#include <string>

#include "ael/AEXml.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Node.h"

class DragableNode : public qv::Node {
public:
    static DragableNode* create();
    ~DragableNode() override;

    void onEnter() override;
    void visit(qv::Renderer& r, const qv::AffineTransform& parentWorld, uint8_t parentOpacity,
               const qv::Color3B& parentColor) override;
    virtual bool init();

    // Ranges from the target's content size; stops gliding.
    void fitToTarget();
    // Ranges from `size` in place of the target's; gliding goes on.
    void setPageSize(const qv::Size& size);
    void setRangeW(float a, float b);
    void setRangeH(float a, float b);
    // Clamps into the ranges, moves the target there, updates the bars.
    void setTargetPos(const qv::Vec2& position);
    // Target to (0, 0), unclamped, bars untouched.
    void scrollToBase();
    void updateBar();
    virtual void onUpdate() {}

    void setTargetName(const std::string& name) { m_targetName = name; }
    void setShowBar(bool show) { m_showBar = show; }
    qv::Node* getTarget() const { return m_target; }
    const qv::Vec2& getVelocity() const { return m_velocity; }
    int getReleaseTick() const { return m_releaseTick; }
    float getMinX() const { return m_minX; }
    float getMaxX() const { return m_maxX; }
    float getMinY() const { return m_minY; }
    float getMaxY() const { return m_maxY; }

    // The touch handlers, in the node's own coordinates after conversion.
    bool touchBegan(const qv::Touch& t);
    void touchMoved(const qv::Touch& t);
    void touchEnded(const qv::Touch& t);

protected:
    DragableNode() = default;

private:
    void computeRanges(const qv::Size& page);
    qv::Vec2 clamp(const qv::Vec2& p) const;
    void moveTarget(const qv::Vec2& p);
    void glide();

    std::string m_targetName;
    qv::Node* m_target = nullptr;  // not owned
    qv::Vec2 m_lastTouch;
    int m_releaseTick = 0;
    qv::Vec2 m_velocity;
    float m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
    bool m_showBar = true;
    qv::ListenerId m_listener = 0;
};

// "rangeW", "rangeH" (a,b: smaller and larger end), "target", "showBar".
qv::Node* DragableNodeFromXml(AEL::AEXml* element);
