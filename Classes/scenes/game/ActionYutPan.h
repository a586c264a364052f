#pragma once
// The throw animation: 16 frames of a 4 x 4 sheet shown left to right, top
// to bottom over exactly 1.0 s, ending on frame 15.
//
// Frames are cut from the rectangle the sprite shows when the action
// starts (its whole sheet), offset from that rectangle's origin and a
// quarter of its size each way, so a sheet packed into an atlas plays the
// same as a sheet in its own file. Without a sprite target it does nothing.

#include "engine/core/Geometry.h"
#include "engine/core/actions/Action.h"

class ActionYutPan : public qv::IntervalAction {
public:
    static constexpr float kDuration = 1.0f;
    static constexpr int kColumns = 4;
    static constexpr int kFrames = 16;

    static ActionYutPan* create();

    void startWithTarget(qv::Node* target) override;
    void update(float t) override;

    // Frame shown at progress t (0 ... 1): floor(t * 16), at most 15.
    static int frameAt(float t);

protected:
    ActionYutPan() : qv::IntervalAction(kDuration) {}

private:
    qv::Rect m_sheet;  // texture pixels, origin top-left
    bool m_hasSheet = false;
};
