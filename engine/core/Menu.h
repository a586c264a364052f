#pragma once
// A container that dispatches touches to its MenuItem children.
//
// A touch that begins on a visible, enabled item is taken (and swallowed);
// the item under the finger is selected as it moves; when the touch ends
// on an item, that item is activated. Ending anywhere else activates
// nothing. A hidden menu (or one under a hidden ancestor) and a disabled
// menu take no touches. A new menu is screen-sized, ignores its anchor and
// sits at the centre of the screen; cascades colour and opacity.

#include "engine/core/EventDispatcher.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

namespace qv {

class MenuItem;

class Menu : public Node {
public:
    static Menu* create();
    Menu();

    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    // The topmost visible, enabled item whose area holds the world point.
    MenuItem* itemForTouch(const Vec2& world);

    void onExit() override;

private:
    bool touchBegan(const Touch& t);
    void touchMoved(const Touch& t);
    void touchEnded(const Touch& t);
    void touchCancelled(const Touch& t);
    bool shownOnScreen() const;

    bool m_enabled = true;
    RefPtr<MenuItem> m_selected;  // the item under the touch; held, as it may be removed meanwhile
    bool m_tracking = false;
};

}  // namespace qv
