/*
 * Shows one of up to three child nodes to match the item's state. Each image or state change ends
 * in updateImages(), which works out visibility afresh from the flags and slots, so nothing
 * carries over from the state before.
 */
#include "engine/core/MenuItemSprite.h"

namespace qv {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback cb) {
    auto* m = new MenuItemSprite;
    m->setNormalImage(normal);
    m->setSelectedImage(selected);
    m->setDisabledImage(disabled);
    m->setCallback(std::move(cb));
    m->autorelease();
    return m;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* n) {
    if (slot == n) return;
    // The slots are plain pointers; the child list holds the reference, so the old image may be
    // destroyed here.
    if (slot) removeChild(slot, true);
    slot = n;
    if (n) {
        n->setAnchorPoint({0, 0});
        n->setPosition({0, 0});
        addChild(n);
    }
}

void MenuItemSprite::setNormalImage(Node* n) {
    replaceImage(m_normal, n);
    // Clearing the normal image keeps the last size, and with it the touch area.
    if (n) setContentSize(n->getContentSize());
    updateImages();
}

void MenuItemSprite::setSelectedImage(Node* n) {
    replaceImage(m_selectedImage, n);
    updateImages();
}

void MenuItemSprite::setDisabledImage(Node* n) {
    replaceImage(m_disabled, n);
    updateImages();
}

void MenuItemSprite::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    updateImages();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::updateImages() {
    Node* shown = m_normal;
    if (!isEnabled()) {
        // Disabled outranks selected: without a disabled image the normal one shows, even on a
        // selected item.
        if (m_disabled) shown = m_disabled;
    } else if (isSelected() && m_selectedImage) {
        shown = m_selectedImage;
    }
    for (Node* n : {m_normal, m_selectedImage, m_disabled})
        if (n) n->setVisible(n == shown);
}

}  // namespace qv
