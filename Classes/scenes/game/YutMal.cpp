/*
 * Draws a stack of pieces as up to four sprites plus an optional count badge. A count becomes a
 * set of wanted slots, which is compared with the slots last requested; those that differ grow or
 * shrink, or all of them snap when the change is immediate. The number of special pieces is kept
 * between calls and decides which of the wanted slots get the special image.
 */
#include "scenes/game/YutMal.h"

#include <new>
#include <string>

#include "engine/core/actions/InstantActions.h"
#include "engine/core/actions/ScaleActions.h"
#include "engine/core/actions/Sequence.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"
#include "uikit/SpriteSlot.h"

YutMal* YutMal::create() {
    auto* node = new (std::nothrow) YutMal();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool YutMal::init() {
    loadFromFile(this, "ui/yut/yutmal.xml");
    m_type = 0;
    m_special = 0;
    for (int k = 0; k < kSlotCount; ++k) {
        m_slots[k] = dynamic_cast<SpriteSlot*>(NodeUtil::FindChild(this, "sp" + std::to_string(k)));
        m_shown[k] = false;
        // Nothing is shown until a count says so, whatever the layout had.
        if (m_slots[k]) m_slots[k]->setVisible(false);
    }
    m_countBadge = dynamic_cast<SpriteSlot*>(NodeUtil::FindChild(this, "spCount"));
    if (m_countBadge) m_countBadge->setVisible(false);
    // The bool argument selects the (int, bool) overload; an int here would call the other one and
    // overwrite m_special.
    setCount(0, false);
    return true;
}

void YutMal::setShowCount(bool on) {
    m_showCount = on;
    if (m_countBadge && !on) m_countBadge->setVisible(false);
}

// Every slot gets the plain image here; special images return with the next animated count.
void YutMal::setType(int type) {
    m_type = type;
    for (SpriteSlot* slot : m_slots) {
        if (slot) slot->setTextureIDX(type);
    }
}

void YutMal::stopSlotActions() {
    for (int k = 0; k < kSlotCount; ++k) {
        if (!m_slots[k]) continue;
        m_slots[k]->stopAllActions();
        m_slots[k]->setScale(normalScale(k));
    }
}

// The count excludes the specials: setCount(2, 1) draws three pieces, one of them special.
void YutMal::setCount(int count, int special) {
    m_special = special;
    setCount(count + special, false);
}

void YutMal::setCount(int count, bool immediate) {
    // One piece: the main sprite; two: main and "sp3"; three: main, "sp1",
    // "sp2"; four or more: all four.
    if (m_countBadge && m_showCount) {
        m_countBadge->setVisible(count >= 2);
        m_countBadge->setTextureIDX(count);
    }
    const bool wanted[kSlotCount] = {count >= 1, count >= 3, count >= 3, count == 2 || count >= 4};
    bool special[kSlotCount] = {};
    int left = m_special;
    const int order[kSlotCount] = {3, 2, 1, 0};
    // Specials fill from the last slot and reach the main sprite last. With three pieces and one
    // special, slot 3 is not wanted, so slot 2 takes it.
    for (int k : order) {
        if (left <= 0) break;
        if (!wanted[k]) continue;
        special[k] = true;
        --left;
    }

    if (immediate) {
        // A grow or shrink still running on a slot would otherwise finish
        // after the snap and hide or shrink what the count says is shown.
        stopSlotActions();
        for (int k = 0; k < kSlotCount; ++k) {
            if (m_slots[k]) m_slots[k]->setVisible(wanted[k]);
            m_shown[k] = wanted[k];
        }
        return;
    }

    for (int k = 0; k < kSlotCount; ++k) {
        SpriteSlot* slot = m_slots[k];
        const bool disappearing = m_shown[k] && !wanted[k];
        if (slot && wanted[k] != m_shown[k]) {
            // Without this stop, the Hide at the end of an earlier shrink could still hide a slot
            // that is growing again.
            slot->stopAllActions();
            slot->setVisible(true);
            if (wanted[k]) {
                slot->setScale(0.0f);
                slot->runAction(qv::ScaleTo::create(kGrowTime, normalScale(k)));
            } else {
                slot->setScale(normalScale(k));
                // Going from two pieces to three, slot 3 shrinks away while slots 1 and 2 grow and
                // the main sprite stays still.
                slot->runAction(qv::Sequence::create({qv::ScaleTo::create(kGrowTime, 0.0f), qv::Hide::create()}));
            }
        }
        // A shrinking slot keeps its old image until it is hidden.
        if (slot && !disappearing) slot->setTextureIDX(special[k] ? m_type + kSpecialOffset : m_type);
        // m_shown records the requested state, not what is on screen yet, so repeating a count in
        // mid-animation restarts nothing.
        m_shown[k] = wanted[k];
    }
}

int g_tempCreatorYutMal = registerNodeClass<YutMal>("YutMal");
