#pragma once
// A dim layer under a dialog, over the whole window (the design area and
// well past it, for the bars of any screen shape): it takes every touch that the
// dialog's own buttons leave, so nothing behind the dialog can be pressed,
// and a tap on it (down and up on the shade) calls `onTap`. A touch that
// began in the frame the shade appeared in (the second half of a double
// tap on the button that opened the dialog) is taken but calls nothing.

#include <functional>

#include "engine/render/ColorLayer.h"

class ModalShade : public qv::ColorLayer {
public:
    // Autoreleased; `opacity` 0…255 of black.
    static ModalShade* create(uint8_t opacity, std::function<void()> onTap);

    bool onTouchBegan(const qv::Touch&) override;
    void onTouchEnded(const qv::Touch&) override;

private:
    std::function<void()> m_onTap;
    int m_bornTick = 0;         // NodeUtil::msCurTick when made
    bool m_tapStarted = false;  // the touch in progress may tap
};
