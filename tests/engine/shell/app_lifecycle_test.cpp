/*
 * Feeds focus, minimize and background signals to the lifecycle and checks which delegate calls
 * come out of them. The delegate adds one letter per call to a single string, so one comparison
 * covers order, count and absence at once. A doubled or missing notification changes the string.
 */
#include <gtest/gtest.h>

#include "engine/shell/AppLifecycle.h"

namespace {

struct Recorder : qv::AppDelegate {
    std::string calls;
    bool launchResult = true;
    bool onLaunchFinished() override {
        calls += "L";
        return launchResult;
    }
    void onEnterBackground() override { calls += "B"; }
    void onEnterForeground() override { calls += "F"; }
    void onDestroyed() override { calls += "D"; }
};

}  // namespace

TEST(AppLifecycle, BackgroundAndForegroundAlternateWhateverTheWindowReports) {
    Recorder app;
    qv::AppLifecycle lc(app);
    lc.focusChanged(false);  // before launch: heard by nobody
    lc.focusChanged(true);
    EXPECT_TRUE(lc.launch());
    lc.windowMinimized(true);
    lc.focusChanged(false);  // still in the background
    lc.windowMinimized(false);  // visible but without focus: still background
    lc.focusChanged(true);
    // The window is visible and focused here, so this request alone gives the second B, and
    // lifting it gives the second F.
    lc.setBackground(true);
    lc.setBackground(false);
    lc.destroy();
    lc.focusChanged(false);
    lc.destroy();
    EXPECT_EQ(app.calls, "LBFBFD");
}

TEST(AppLifecycle, LaunchInAHiddenWindowGoesStraightToTheBackground) {
    Recorder app;
    qv::AppLifecycle lc(app);
    lc.windowMinimized(true);
    lc.launch();
    lc.windowMinimized(false);
    EXPECT_EQ(app.calls, "LBF");
}

TEST(AppLifecycle, AFailedLaunchHearsNoMoreThanDestroyed) {
    Recorder app;
    app.launchResult = false;
    qv::AppLifecycle lc(app);
    EXPECT_FALSE(lc.launch());
    // A second launch fails as well and adds no second L.
    EXPECT_FALSE(lc.launch());
    lc.windowMinimized(true);
    lc.destroy();
    EXPECT_EQ(app.calls, "LD");
}
