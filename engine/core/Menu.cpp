/*
 * Follows one touch at a time from press to release. A press on an item takes the touch and keeps
 * the item in m_selected; moves shift the selection to the item under the finger, or to none;
 * release resets the state and activates the item found there. m_tracking stays set until end,
 * cancel or exit, so a second finger is turned away.
 */
#include "engine/core/Menu.h"

#include "engine/core/Director.h"
#include "engine/core/MenuItem.h"
#include "engine/core/RefPtr.h"

namespace qv {

Menu* Menu::create() {
    auto* m = new Menu;
    m->autorelease();
    return m;
}

Menu::Menu() {
    Size vs = Director::inst().getVisibleSize();
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(vs);
    setPosition({vs.width / 2, vs.height / 2});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    TouchListener l;
    l.swallowTouches = true;
    l.onBegan = [this](const Touch& t) { return touchBegan(t); };
    l.onMoved = [this](const Touch& t) { touchMoved(t); };
    l.onEnded = [this](const Touch& t) { touchEnded(t); };
    l.onCancelled = [this](const Touch& t) { touchCancelled(t); };
    Director::inst().getEventDispatcher().addTouchListener(this, std::move(l));
}

bool Menu::shownOnScreen() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(const Vec2& world) {
    // A menu shrunk to nothing (a popup closing with a scale to 0) has no
    // point a touch could land on.
    if (!nodeToWorldTransform().isInvertible()) return nullptr;
    // rect() is in the item's parent space, which is this menu's, while the clip test wants the
    // world point.
    Vec2 local = convertToNodeSpace(world);
    const auto& kids = sortedChildren();
    // Drawing order walked backwards: of two overlapping items, the one on top wins.
    for (size_t i = kids.size(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(kids[i]);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local) &&
            item->isVisibleThroughClipsAt(world))
            return item;
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& t) {
    if (m_tracking || !m_enabled || !shownOnScreen()) return false;
    m_selected = itemForTouch(t.location);
    if (!m_selected) return false;
    m_tracking = true;
    m_selected->selected();
    return true;
}

void Menu::touchMoved(const Touch& t) {
    MenuItem* now = itemForTouch(t.location);
    if (now == m_selected.get()) return;
    if (m_selected) m_selected->unselected();
    m_selected = now;
    if (m_selected) m_selected->selected();
}

void Menu::touchEnded(const Touch& t) {
    m_tracking = false;
    MenuItem* now = itemForTouch(t.location);
    if (m_selected && m_selected.get() != now) m_selected->unselected();
    m_selected = {};
    if (!now) return;
    // The callback may drop the last other reference to the item. It may remove the menu too, so
    // the menu's state is reset beforehand and no member is used after activate().
    RefPtr<MenuItem> hold(now);
    now->unselected();
    now->activate();
}

void Menu::touchCancelled(const Touch&) {
    m_tracking = false;
    if (m_selected) m_selected->unselected();
    m_selected = {};
}

void Menu::onExit() {
    // Outside the scene the menu would not hear the touch end, and a leftover m_tracking would
    // make touchBegan() refuse every later touch.
    touchCancelled({});
    Node::onExit();
}

}  // namespace qv
