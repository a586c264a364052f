#include "engine/core/MenuItem.h"

#include "engine/core/RefPtr.h"

namespace qv {

MenuItem* MenuItem::create(Callback cb) {
    auto* m = new MenuItem;
    m->setCallback(std::move(cb));
    m->autorelease();
    return m;
}

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    RefPtr<MenuItem> hold(this);  // the callback may remove the item
    Callback cb = m_callback;     // ... or replace its own callback
    cb(this);
}

}  // namespace qv
