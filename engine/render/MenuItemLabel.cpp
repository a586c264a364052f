/*
 * Wraps a label node as the single child that gives the item its size, and swaps the label's
 * colour when the item is enabled or disabled.
 */
#include "engine/render/MenuItemLabel.h"

namespace qv {

MenuItemLabel* MenuItemLabel::create(Node* label, Callback cb) {
    auto* m = new MenuItemLabel;
    m->setLabel(label);
    m->setCallback(std::move(cb));
    m->autorelease();
    return m;
}

void MenuItemLabel::setLabel(Node* label) {
    if (m_label) removeChild(m_label, true);
    m_label = label;
    if (!label) return;
    label->setAnchorPoint({0, 0});
    label->setPosition({0, 0});
    addChild(label);
    setContentSize(label->getContentSize());
    m_labelColor = label->getColor();
}

void MenuItemLabel::setEnabled(bool on) {
    // Acts only on a real change: disabling twice would otherwise save the disabled colour as the
    // normal one. The base state must therefore be updated last.
    if (on != isEnabled() && m_label) {
        if (!on) m_labelColor = m_label->getColor();
        m_label->setColor(on ? m_labelColor : m_disabledColor);
    }
    MenuItem::setEnabled(on);
}

}  // namespace qv
