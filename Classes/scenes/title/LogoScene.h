#pragma once
// The first screen: the logo, shown while the second half of start-up
// (sound, game manager) runs, then replaced by the main screen.
//
// Timing: the second half is booked on the logo's first frame and runs 1 ms
// later, so the logo has been drawn once before the slower services load;
// the main screen replaces the logo 1500 ms after the logo was built. Should
// that moment come first (a very slow first frame), the second half runs
// just before the main screen is built, so no screen ever sees the services
// half started. After the second half the logo loads the main screen's
// big images into the texture cache, so the main screen appears at once.

#include "scenes/common/BaseScene.h"

namespace qv {
class Scene;
}

class LogoScene : public BaseScene {
public:
    static constexpr int kNextHalfDelayMs = 1;
    static constexpr int kStayMs = 1500;
    // One image of each atlas the main screen draws from.
    static const char* const kPreloadedImages[2];

    // The first scene at launch: the logo screen with tag 1.
    static qv::Scene* createScene();

    bool init() override;
    void onUpdate() override;

    // Whether this logo has run the second half of start-up.
    bool ranNextHalf() const { return m_ranNextHalf; }

private:
    void runNextHalf();
    void leave();

    bool m_bookedNextHalf = false;
    bool m_ranNextHalf = false;
    bool m_left = false;
};
