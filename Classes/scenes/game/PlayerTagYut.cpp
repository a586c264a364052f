/*
 * Shows one throw type's pending throws in a single half of the layout, which holds an icon, a
 * name and a count. Choosing a half blanks both and resets the count, so a count has to be set
 * again afterwards. Each count update compares itself with the previous one to decide whether the
 * chip jumps and pulses or slides to its slot.
 */
#include "scenes/game/PlayerTagYut.h"

#include <new>

#include "Game/YutRule.h"
#include "engine/core/actions/MoveActions.h"
#include "engine/core/actions/ScaleActions.h"
#include "engine/core/actions/Sequence.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"
#include "uikit/SpriteSlot.h"

namespace {

qv::Action* pulse() { return qv::Sequence::create({qv::ScaleTo::create(0.25f, 1.5f), qv::ScaleTo::create(0.25f, 1.0f)}); }

}  // namespace

PlayerTagYut* PlayerTagYut::create() {
    auto* node = new (std::nothrow) PlayerTagYut();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool PlayerTagYut::init() {
    loadFromFile(this, "ui/yut/playertagyut.xml");
    m_upside = false;
    m_type = 0;
    m_prevCount = 0;
    setUpside(true);
    return true;
}

void PlayerTagYut::setUpside(bool up) {
    // On the first call m_half is still null, so the setup runs whatever m_upside holds.
    if (up == m_upside && m_half) return;
    m_upside = up;
    for (const char* path : {"up/spType", "up/spCount", "up/lbName", "down/spType", "down/spCount", "down/lbName"}) {
        if (qv::Node* n = NodeUtil::FindChild(this, path)) n->setVisible(false);
    }
    m_half = NodeUtil::FindChild(this, up ? "up" : "down");
    // Zeroing the stored count makes a following count of 1 register as a first throw.
    setCount(0, 0);
}

void PlayerTagYut::setType(int type) {
    m_type = type;
    for (const char* path : {"up/spType", "down/spType"}) {
        if (auto* slot = dynamic_cast<SpriteSlot*>(NodeUtil::FindChild(this, path))) slot->setTextureIDX(type);
    }
    // The name read on the board's destination buttons, so a chip says
    // which throw it is without counting stick faces.
    for (const char* path : {"up/lbName", "down/lbName"}) NodeUtil::ChildString(this, path, getYutName(type));
}

void PlayerTagYut::setCount(int count, int slot) {
    qv::Node* countNode = m_half ? NodeUtil::FindChild(m_half, "spCount") : nullptr;
    if (auto* counter = dynamic_cast<SpriteSlot*>(countNode)) counter->setTextureIDX(count);
    if (qv::Node* icon = m_half ? NodeUtil::FindChild(m_half, "spType") : nullptr) icon->setVisible(count > 0);
    if (qv::Node* name = m_half ? NodeUtil::FindChild(m_half, "lbName") : nullptr) name->setVisible(count > 0);
    if (countNode) countNode->setVisible(count > 1);

    const qv::Vec2 target(kSlotStep * slot, 0);
    // From 0 to 1 the chip appears at its target at once, so slot 2 puts it at x = 52 with no
    // slide. From 0 to 2 it takes the other branch: it slides there and the count pulses.
    if (count == 1 && m_prevCount == 0) {
        if (m_half) {
            // A pulse cut short would leave the half enlarged, so its scale is restored before the
            // next one starts.
            m_half->stopAllActions();
            m_half->setScale(1.0f);
            m_half->runAction(pulse());
        }
        // A slide still running would pull the chip away from the position set here.
        stopAllActions();
        setPosition(target);
    } else if (count >= 1) {
        stopAllActions();
        runAction(qv::MoveTo::create(0.5f, target));
        if (count >= 2 && count != m_prevCount && countNode) {
            countNode->stopAllActions();
            countNode->setScale(1.0f);
            countNode->runAction(pulse());
        }
    }
    // A count of 0 starts no movement but is still stored, which re-arms the jump for the next
    // throw.
    m_prevCount = count;
}

int g_tempCreatorPlayerTagYut = registerNodeClass<PlayerTagYut>("PlayerTagYut");
