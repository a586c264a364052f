/*
 * Turns touches on a frame into movement of a target node. Each touch move shifts the target by
 * the finger's movement and updates a smoothed velocity; lifting the finger stores the tick, and
 * from then on each drawn frame takes one glide step until the speed is used up. Dragging, gliding
 * and setTargetPos go through moveTarget, which clamps to the ranges and redraws the bars. A
 * release tick of 0 means that no glide is running.
 */
#include "uikit/DragableNode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeActions.h"
#include "engine/core/actions/Sequence.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"
#include "uikit/ScaleManager.h"

DragableNode* DragableNode::create() {
    auto* node = new DragableNode();
    node->init();
    node->autorelease();
    return node;
}

DragableNode::~DragableNode() {
    // The listener's lambdas hold `this`, so it must not outlive the node.
    if (m_listener) qv::Director::inst().getEventDispatcher().removeListener(m_listener);
}

bool DragableNode::init() {
    loadFromFile(this, "ui/common/dragable.xml");
    // The bars start transparent; updateBar makes them opaque once the target moves.
    for (const char* bar : {"width", "height"})
        if (qv::Node* n = NodeUtil::FindChild(this, bar)) n->setOpacity(0);
    m_target = nullptr;
    m_lastTouch = m_velocity = qv::Vec2();
    m_releaseTick = 0;
    m_minX = m_maxX = m_minY = m_maxY = 0;
    m_showBar = true;
    qv::TouchListener l;
    l.onBegan = [this](const qv::Touch& t) { return touchBegan(t); };
    l.onMoved = [this](const qv::Touch& t) { touchMoved(t); };
    l.onEnded = [this](const qv::Touch& t) { touchEnded(t); };
    m_listener = qv::Director::inst().getEventDispatcher().addTouchListener(this, std::move(l));
    return true;
}

void DragableNode::onEnter() {
    Node::onEnter();
    // The parent is known only once the node is in the tree, so the target is resolved here and
    // not in init. A target found earlier is kept.
    if (!m_target && getParent())
        m_target = m_targetName.empty() ? getParent() : NodeUtil::FindChild(getParent(), m_targetName);
    if (m_target) computeRanges(m_target->getContentSize());
    m_releaseTick = 0;
}

void DragableNode::computeRanges(const qv::Size& page) {
    const qv::Size s = getContentSize();
    // A frame 300 wide over a page of 500 gives -200, so the page can move 200 to the left. A page
    // that fits gives 0 and cannot move sideways.
    m_minX = s.width - page.width < 0 ? s.width - page.width : 0;
    m_maxX = 0;
    m_minY = 0;
    m_maxY = page.height - s.height > 0 ? page.height - s.height : 0;
}

void DragableNode::fitToTarget() {
    if (m_target) computeRanges(m_target->getContentSize());
    m_releaseTick = 0;
}

void DragableNode::setPageSize(const qv::Size& size) { computeRanges(size); }

void DragableNode::setRangeW(float a, float b) {
    // The ends may come in either order; clamp relies on the smaller one being the minimum.
    m_minX = std::min(a, b);
    m_maxX = std::max(a, b);
}

void DragableNode::setRangeH(float a, float b) {
    m_minY = std::min(a, b);
    m_maxY = std::max(a, b);
}

qv::Vec2 DragableNode::clamp(const qv::Vec2& p) const {
    qv::Vec2 c = p;
    c.x = std::min(std::max(c.x, m_minX), m_maxX);
    c.y = std::min(std::max(c.y, m_minY), m_maxY);
    return c;
}

void DragableNode::moveTarget(const qv::Vec2& p) {
    if (!m_target) return;
    m_target->setPosition(clamp(p));
    updateBar();
}

void DragableNode::setTargetPos(const qv::Vec2& position) { moveTarget(position); }

void DragableNode::scrollToBase() {
    if (m_target) m_target->setPosition(0, 0);
}

bool DragableNode::touchBegan(const qv::Touch& t) {
    const qv::Vec2 p = convertToNodeSpace(t.location);
    m_lastTouch = p;
    // With the velocity at zero, a glide still running ends at the next drawn frame.
    m_velocity = qv::Vec2();
    const qv::Size s = getContentSize();
    // Shrunk to nothing, the node covers no point.
    return nodeToWorldTransform().isInvertible() && qv::Rect(0, 0, s.width, s.height).containsPoint(p) &&
           isVisibleThroughClipsAt(t.location);
}

void DragableNode::touchMoved(const qv::Touch& t) {
    const qv::Vec2 p = convertToNodeSpace(t.location);
    const qv::Vec2 delta = p - m_lastTouch;
    // The average of the new movement and the old velocity: two moves of 10 from rest give 5, then
    // 7.5. One jerky event thus has less effect on the glide.
    m_velocity = (delta + m_velocity) * 0.5f;
    if (m_target) moveTarget(m_target->getPosition() + delta);
    m_lastTouch = p;
}

void DragableNode::touchEnded(const qv::Touch&) { m_releaseTick = NodeUtil::msCurTick; }

void DragableNode::visit(qv::Renderer& r, const qv::AffineTransform& parentWorld, uint8_t parentOpacity,
                         const qv::Color3B& parentColor) {
    Node::visit(r, parentWorld, parentOpacity, parentColor);
    // Gliding is driven by drawing, so a node that is not visited does not glide.
    if (m_releaseTick != 0) glide();
}

void DragableNode::glide() {
    const float speed = m_velocity.length();
    // Computed afresh from the release speed, which stays unchanged: at speed 30, 100 ms after
    // release leave 10, and after 150 ms the glide is over.
    const float remaining = speed - 0.2f * static_cast<float>(NodeUtil::msCurTick - m_releaseTick);
    // Leaving here at zero speed also keeps the division by `speed` below from dividing by zero.
    if (remaining <= 0) {
        m_releaseTick = 0;
        for (const char* bar : {"width", "height"})
            if (qv::Node* n = NodeUtil::FindChild(this, bar))
                n->runAction(qv::Sequence::create({qv::DelayTime::create(0.3f), qv::FadeOut::create(0.5f)}));
        return;
    }
    // Scales the release velocity down but keeps its direction; with 10 of 30 left, the step is a
    // third of it.
    if (m_target) moveTarget(m_target->getPosition() + m_velocity * (remaining / speed));
}

void DragableNode::updateBar() {
    qv::Node* hbar = NodeUtil::FindChild(this, "width");
    qv::Node* vbar = NodeUtil::FindChild(this, "height");
    if (!m_showBar) {
        if (hbar) hbar->setVisible(false);
        if (vbar) vbar->setVisible(false);
        return;
    }
    // `t` is the bar's thickness and also the margin at both ends of its track.
    const float t = 8 * ScaleManager::inst().scaleMean;
    const qv::Vec2 tp = m_target ? m_target->getPosition() : qv::Vec2();
    const qv::Size s = getContentSize();
    const float W = s.width, H = s.height, Lw = W - 2 * t, Lh = H - 2 * t;
    // Guards the divisions, since a frame of zero width with no range would give 0.
    if (hbar && W - m_minX > 0) {
        const float len = Lw * W / (W - m_minX);
        // With W 316, t 8 and min x -316, the track is 300 and the bar 150 long. It starts at 8
        // for target x 0 and at 158 for -316, where it ends at 308, one margin before the edge.
        hbar->setPosition(t - tp.x * Lw / (W - m_minX), t);
        hbar->setContentSize(qv::Size(len, t));
        // A fade left over from the last glide would otherwise go on lowering the opacity set
        // next.
        hbar->stopAllActions();
        hbar->setOpacity(m_minX != 0 ? 255 : 0);
    }
    if (vbar && H + m_maxY > 0) {
        const float bh = Lh * H / (H + m_maxY);
        // Runs the other way round: at target y 0 the bar is at the top of its track, and it sinks
        // to `t` as y reaches max y.
        vbar->setPosition(W - 2 * t, t + (Lh - bh) - tp.y * Lh / (H + m_maxY));
        vbar->setContentSize(qv::Size(t, bh));
        vbar->stopAllActions();
        vbar->setOpacity(m_maxY != 0 ? 255 : 0);
    }
}

qv::Node* DragableNodeFromXml(AEL::AEXml* element) {
    DragableNode* node = DragableNode::create();
    if (!element) return node;
    // An absent attribute leaves the range alone, whereas reading the default would set it to 0,0.
    if (element->isAttrExist("rangeH")) {
        const qv::Vec2 r = element->getAttrValue<qv::Vec2>("rangeH", qv::Vec2());
        node->setRangeH(r.x, r.y);
    }
    if (element->isAttrExist("rangeW")) {
        const qv::Vec2 r = element->getAttrValue<qv::Vec2>("rangeW", qv::Vec2());
        node->setRangeW(r.x, r.y);
    }
    node->setTargetName(element->getAttrValue("target"));
    node->setShowBar(element->getAttrValue<bool>("showBar", true));
    return node;
}

// The initializer runs at start-up and registers the builder under this name; the variable itself
// only gives the call a place.
int g_tempCreatorDragableNode = registerNodeCreator("DragableNode", DragableNodeFromXml);
