#pragma once
// The throw pad: waits for the current seat's throw (a shake or a tap on
// "menu/bt" for a human, by itself after 400 ms for a computer), draws the
// result from the game, plays the sticks' animation for it, shows the
// result's name and posts kEventOnResult. Slides in and out on request.
//
// States: 0 idle, 1 waiting for a throw, 2 animating, 3 result shown.
// A throw starts only in state 1.
//
// Layout "ui/yut/yutpan.xml": label "lbNotice", button "menu/bt", sprites
// "sp0" ... "sp6" (one 4 x 4 sheet per throw type).

#include "engine/core/Layer.h"
#include "system/base/EventSystem.h"

class YutPan : public qv::Layer {
public:
    // Posted (delay 0) when the result has been shown (state 3).
    static int kEventOnResult;

    static constexpr int kStateIdle = 0;
    static constexpr int kStateWaiting = 1;
    static constexpr int kStateAnimating = 2;
    static constexpr int kStateResult = 3;

    // Milliseconds from the throw to the result, and a computer's wait.
    static constexpr int kResultDelayMs = 400;
    // Shake speed (summed components per second) above which a shake throws.
    static constexpr double kShakeSpeed = 30.0;
    // X of the pad's position when slid out of view.
    static constexpr float kOutsideX = 640.0f;

    static YutPan* create();
    virtual bool init();

    // Stores the state and runs its entry step.
    void setState(int state);
    int getState() const { return m_state; }
    // Throws now; only in state 1.
    void doThrow();
    // Shows the throw animation of `result` (a throw type 0-6); state 2.
    void play(int result);
    // The last throw result.
    int getResult() const { return m_result; }

    void setInside();
    void setOutside();
    void setText(const std::string& text);

    void onAcceleration(const qv::Acceleration& acc) override;
    // Also keeps "dim" over the whole screen, faded by how far the pad is in.
    void setPosition(const qv::Vec2& p) override;
    using qv::Layer::setPosition;

    EventSystem::Helper& helper() { return m_helper; }

protected:
    YutPan() = default;

private:
    // The sheet whose first frame is the neutral gathered pile shown while a
    // throw is awaited, whatever the last result was.
    static constexpr int kReadySheet = 5;
    // While waiting: only kReadySheet, at its first frame.
    void showReadySticks();
    void placeDim();

    int m_result = 0;
    int m_state = kStateIdle;
    double m_prevX = 0, m_prevY = 0, m_prevZ = 0;
    int m_prevTime = 0;     // service clock ms of the previous sample
    bool m_primed = false;  // a previous sample exists
    qv::Node* m_dim = nullptr;  // layout "dim", drawn at m_dimOrigin on the table
    qv::Vec2 m_dimOrigin;
    uint8_t m_dimOpacity = 0;
    EventSystem::Helper m_helper;
};
