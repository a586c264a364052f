/*
 * Shows a popup as a head node carrying a style frame and a body, and takes it away with a short
 * shrink. Head::create makes the head, and setBase must link a body to it before attatch has
 * anything to add to the scene.
 */
#include "uikit/Popup.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/InstantActions.h"
#include "engine/core/actions/ScaleActions.h"
#include "engine/core/actions/Sequence.h"
#include "uikit/NodeFactory.h"

Popup* Popup::create() {
    auto* popup = new Popup();
    popup->autorelease();
    return popup;
}

void Popup::attatch() {
    qv::Scene* scene = qv::Director::inst().getRunningScene();
    qv::Node* layer = scene ? scene->getChildByTag(0) : nullptr;
    if (layer && m_head && !m_head->getParent()) layer->addChild(m_head);
}

void Popup::detatch() {
    if (m_head) {
        m_head->stopAllActions();
        // Earlier actions were stopped first, so a repeated call restarts the 0.1 s wait instead
        // of running two removals.
        m_head->runAction(qv::Sequence::create({qv::DelayTime::create(0.1f), qv::RemoveSelf::create()}));
    }
    stopAllActions();
    runAction(qv::ScaleTo::create(0.1f, 0.0f));
}

Popup::Head* Popup::Head::create() {
    auto* head = new Head();
    head->init();
    head->autorelease();
    return head;
}

bool Popup::Head::init() {
    m_popup = nullptr;
    m_style = qv::Node::create();
    addChild(m_style);
    setStyle(0);
    return true;
}

void Popup::Head::setStyle(int) {
    m_style->removeAllChildren();
    loadFromFile(m_style, "ui/common/popupstyle_block.xml");
}

void Popup::Head::setBase(Popup* popup) {
    if (popup == m_popup) return;  // removing it first could free it
    if (m_popup) {
        // The back pointer is cleared before removeChild, since the removal may free the popup.
        m_popup->m_head = nullptr;
        removeChild(m_popup);
    }
    m_popup = popup;
    if (!popup) return;
    addChild(popup);
    popup->m_head = this;
}
