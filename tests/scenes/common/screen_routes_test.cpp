/*
 * Drives named screen routes through a headless engine. A registered builder shows its screen,
 * while an unknown name or a builder whose screen fails init() makes Go() return false and leaves
 * the running screen in place.
 */
#include "scenes/common/ScreenRoutes.h"

#include <gtest/gtest.h>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Director.h"
#include "scenes/common/BaseScene.h"
#include "scenes/common/SceneUtil.h"

namespace {

class RouteScreen : public BaseScene {
public:
    RouteScreen() = default;
};

class FailingScreen : public BaseScene {
public:
    bool init() override { return false; }
};

TEST(ScreenRoutes, GoShowsTheRegisteredScreenAndUnknownNamesKeepTheRunningOne) {
    qv::EngineDriver drv;
    ScreenRoutes::Register("RouteA", [] { return SceneUtil::Create<RouteScreen>(); });
    ScreenRoutes::Register("RouteBroken", [] { return SceneUtil::Create<FailingScreen>(); });

    ASSERT_TRUE(ScreenRoutes::Go("RouteA"));
    drv.step();
    BaseScene* first = SceneUtil::runningScreen();
    ASSERT_NE(first, nullptr);

    EXPECT_FALSE(ScreenRoutes::Go("NoSuchScreen"));
    EXPECT_FALSE(ScreenRoutes::Go("RouteBroken"));
    drv.step();
    EXPECT_EQ(SceneUtil::runningScreen(), first);

    ASSERT_TRUE(ScreenRoutes::Go("RouteA"));
    drv.step();
    // The same name builds a fresh screen on each Go(), so the pointer has to differ.
    EXPECT_NE(SceneUtil::runningScreen(), first);

    // Routes are process-wide, so a null builder takes each name out again before other tests run.
    ScreenRoutes::Register("RouteA", nullptr);
    EXPECT_FALSE(ScreenRoutes::Has("RouteA"));
    ScreenRoutes::Register("RouteBroken", nullptr);
}

}  // namespace
