/*
 * Runs short scripts against a recording host and checks in which frame each step takes effect.
 * Each tick carries out steps until one has to wait, a step fails or the script ends. The host's
 * frame number and clock move only between ticks, so all steps of one tick share the same frame
 * and time. Each log entry starts with that frame number.
 */
#include <gtest/gtest.h>

#include "engine/shell/ScriptRunner.h"

namespace {

// Records what the steps do, frame by frame; the clock moves 16 ms a frame.
struct RecordingHost : qv::ScriptHost {
    long long now = 0;
    int frame = 0;
    std::vector<std::string> log;
    bool failTaps = false;

    long long nowMs() const override { return now; }
    bool tapPoint(float x, float y, std::string& error) override {
        log.push_back("f" + std::to_string(frame) + " tap " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        return true;
    }
    bool tapNode(const std::string& path, std::string& error) override {
        if (failTaps) {
            error = "no node " + path;
            return false;
        }
        log.push_back("f" + std::to_string(frame) + " tap " + path);
        return true;
    }
    void pressKey(int code) override { log.push_back("f" + std::to_string(frame) + " key " + std::to_string(code)); }
    void shake() override { log.push_back("f" + std::to_string(frame) + " shake"); }
    bool typeText(const std::string& t, std::string&) override {
        log.push_back("f" + std::to_string(frame) + " type " + t);
        return true;
    }
    bool screenshot(const std::string& p, std::string&) override {
        log.push_back("f" + std::to_string(frame) + " shot " + p);
        return true;
    }
    void goBackground() override { log.push_back("f" + std::to_string(frame) + " bg"); }
    void goForeground() override { log.push_back("f" + std::to_string(frame) + " fg"); }
};

// The frame number and clock advance after the tick, so the first tick is frame 0 at 0 ms. The
// loop ends as soon as the runner is no longer running, and the frame count keeps a stuck script
// from looping forever.
qv::ScriptRunner::State runFrames(qv::ScriptRunner& r, RecordingHost& h, int frames) {
    for (int i = 0; i < frames && r.state() == qv::ScriptRunner::State::Running; ++i) {
        r.tick(h);
        ++h.frame;
        h.now += 16;
    }
    return r.state();
}

qv::ScriptRunner makeRunner(const char* text) {
    qv::Script s;
    std::string err;
    EXPECT_TRUE(s.parse(text, err)) << err;
    return qv::ScriptRunner(std::move(s));
}

}  // namespace

TEST(ScriptRunner, WaitsLetExactlyThatManyFramesOrMillisecondsPass) {
    // The first wait moves from frame 0 to frame 2, at 32 ms. Adding 40 ms makes 72, which frame 4
    // at 64 ms has not reached and frame 5 at 80 ms has. A wait of 0 gives up no frame, so the key
    // lands in frame 5 too.
    auto r = makeRunner("tap 1 1\nwait 2\ntap 2 2\nwait 40ms\ntap 3 3\nwait 0\nkey 6\n");
    RecordingHost h;
    EXPECT_EQ(runFrames(r, h, 100), qv::ScriptRunner::State::Finished);
    // 2 frames run after the first tap; 40 ms at 16 ms a frame is 3 frames.
    EXPECT_EQ(h.log, (std::vector<std::string>{"f0 tap 1,1", "f2 tap 2,2", "f5 tap 3,3", "f5 key 6"}));
}

TEST(ScriptRunner, AScreenshotGetsItsFrameDrawnBeforeTheNextStep) {
    // The screenshot ends its tick, which moves the shake to frame 1. Quit finishes the script, so
    // the tap after it leaves no entry.
    auto r = makeRunner("screenshot a.png\nshake\nquit\ntap 9 9\n");
    RecordingHost h;
    EXPECT_EQ(runFrames(r, h, 10), qv::ScriptRunner::State::Finished);
    EXPECT_EQ(h.log, (std::vector<std::string>{"f0 shot a.png", "f1 shake"}));
}

TEST(ScriptRunner, AFailedStepStopsTheScriptWithItsLineNumber) {
    auto r = makeRunner("wait 1\n\ntap menu/btNone\nshake\n");
    RecordingHost h;
    h.failTaps = true;
    EXPECT_EQ(runFrames(r, h, 10), qv::ScriptRunner::State::Failed);
    EXPECT_EQ(r.error(), "line 3: no node menu/btNone");
    EXPECT_TRUE(h.log.empty());
}
