#pragma once
// A touch target inside a Menu. The menu selects it while a touch is on it
// and activates it when the touch ends on it; activation calls the
// callback (only while enabled). Anchor (0.5, 0.5); the content size is the
// touch area. Colour and opacity cascade to its images.

#include <functional>

#include "engine/core/Node.h"

namespace qv {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;
    static MenuItem* create(Callback cb = nullptr);
    MenuItem();

    void setCallback(Callback cb) { m_callback = std::move(cb); }
    const Callback& getCallback() const { return m_callback; }
    virtual void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    // Calls the callback when enabled.
    virtual void activate();
    // The touch area in the parent's space.
    Rect rect() const { return getBoundingBox(); }

private:
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

}  // namespace qv
