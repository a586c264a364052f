/*
 * Tracks which of the board menu's visible, enabled buttons has the keyboard focus and draws a
 * ring on it. refresh() rebuilds the list each frame and again before a key acts, so move() and
 * pick() index the buttons as they are now. The list holds plain pointers without retaining them,
 * so it must be refreshed before an item is used.
 */
#include "scenes/game/BoardFocus.h"

#include <algorithm>
#include <new>

#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "scenes/game/YutBoard.h"
#include "uikit/NodeFactory.h"

BoardFocus* BoardFocus::create(YutBoard* board) {
    auto* f = new (std::nothrow) BoardFocus(board);
    if (!f) return nullptr;
    f->init();
    f->autorelease();
    return f;
}

bool BoardFocus::init() {
    setName("focus");
    m_ring = NodeFromFile("ui/game/focusring.xml");
    if (m_ring) {
        m_ring->setName("ring");
        m_ring->setVisible(false);
        addChild(m_ring);
    }
    schedule([this](float) { refresh(); }, "focus");
    return true;
}

void BoardFocus::refresh() {
    std::vector<qv::Node*> items;
    std::vector<std::string> names;
    qv::Menu* menu = m_board ? m_board->getMenu() : nullptr;
    if (menu && m_enabled) {
        for (qv::Node* child : menu->getChildren()) {
            auto* item = dynamic_cast<qv::MenuItem*>(child);
            if (!item || !item->isVisible() || !item->isEnabled()) continue;
            items.push_back(item);
            names.push_back(item->getName());
        }
    }
    // Names are compared too, since a new button can sit at the address of a freed one. Resetting
    // the index here keeps it inside the new list.
    if (items != m_items || names != m_names) {
        m_items = std::move(items);
        m_names = std::move(names);
        m_index = 0;
        // Destinations first: the cancel button is the last resort.
        if (m_names.size() > 1 && m_names[0] == "btCancel") m_index = 1;
        placeRing();
        if (m_onChange) m_onChange();
        return;
    }
    placeRing();
}

bool BoardFocus::showsDestinations() const {
    return std::find(m_names.begin(), m_names.end(), "btCancel") != m_names.end();
}

void BoardFocus::move(int by) {
    refresh();
    m_keyUsed = true;
    if (m_items.empty()) return;
    const int n = static_cast<int>(m_items.size());
    // % keeps the sign in C++, so n is added back: with 3 buttons, index 0 and by = -1 give (-1 +
    // 3) % 3 = 2.
    m_index = ((m_index + by) % n + n) % n;
    placeRing();
}

void BoardFocus::next() { move(1); }
void BoardFocus::prev() { move(-1); }

bool BoardFocus::pick() {
    refresh();
    m_keyUsed = true;
    if (m_items.empty()) return false;
    auto* item = static_cast<qv::MenuItem*>(m_items[m_index]);
    // The press may make the board drop this button; the extra reference keeps it alive until
    // activate() returns.
    item->retain();
    item->activate();
    item->release();
    refresh();
    return true;
}

void BoardFocus::setEnabled(bool on) {
    m_enabled = on;
    refresh();
}

std::string BoardFocus::focusedName() const { return m_items.empty() ? std::string() : m_names[m_index]; }

bool BoardFocus::isRingShown() const { return m_ring && m_ring->isVisible(); }

void BoardFocus::placeRing() {
    if (!m_ring) return;
    const bool show = m_keyUsed && !m_items.empty();
    m_ring->setVisible(show);
    if (!show || !getParent()) return;
    qv::Node* item = m_items[m_index];
    const qv::Size s = item->getContentSize();
    // The button and the ring have different parents, so the centre goes through world space.
    const qv::Vec2 centre = item->convertToWorldSpace(qv::Vec2(s.width / 2, s.height / 2));
    m_ring->setPosition(convertToNodeSpace(centre));
}
