#pragma once
// The director: owns the running scene and runs the frame loop.
//
// One frame (runFrame), in this order: queued input events → main-thread
// tasks → scheduled callbacks → actions → draw → drain the autorelease
// pool. A scene change asked for during a frame takes effect after the
// actions, before drawing; the old scene gets onExit and is released.
// While paused, callbacks and actions stand still; input, tasks and drawing
// go on. Frame-thread only.
//
// Time: the frame starts by taking the reading of the one time source
// (qv::TimeSource::beginFrame); the frame's delta is the difference to the
// previous frame's reading. Tests and `--fast` make that source virtual.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ActionManager.h"
#include "engine/core/Color.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Geometry.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Scheduler.h"

namespace qv {

class Renderer;
class Scene;

class Director {
public:
    static Director& inst();

    // --- set-up (objects not owned; they must outlive their use)
    // Null: frames run without drawing.
    void setRenderer(Renderer* r) { m_renderer = r; }
    Renderer* getRenderer() const { return m_renderer; }
    // The next frame's delta is measured from the current reading of the
    // time source rather than from the last frame (after the source was
    // switched, or set back by a test).
    void restartFrameTime();
    // The visible area in points; the scenes' and layers' default size.
    void setVisibleSize(const Size& s) { m_visibleSize = s; }
    const Size& getVisibleSize() const { return m_visibleSize; }
    Vec2 getVisibleOrigin() const { return {}; }
    // Seconds between frames the loop aims at (the app sleeps for the rest;
    // tests advance the virtual clock by it).
    void setFrameInterval(double s) { m_frameInterval = s > 0 ? s : 1.0 / 60; }
    double getFrameInterval() const { return m_frameInterval; }
    void setClearColor(const Color4B& c) { m_clearColor = c; }

    // --- scenes
    // The first scene, or a replacement: no transition. Takes effect at the
    // start of the next frame (or later in the current one, see above).
    void runWithScene(Scene* scene) { replaceScene(scene); }
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene; }

    // --- loop
    void runFrame();
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    // Asks the app's main loop to stop (the app reads isEndRequested()).
    void requestEnd() { m_endRequested = true; }
    bool isEndRequested() const { return m_endRequested; }
    // Tears everything down: exits and releases the scenes, drops every
    // action, callback and listener, drains the pool. The director can be
    // used again afterwards (tests call this between cases).
    void reset();

    // Input arrives here from the window or a test driver; it is handled at
    // the next frame's input step.
    void queueInput(const InputEvent& e) { m_input.push_back(e); }
    // The text field that receives typed text and Backspace (null: none).
    void setTextInputTarget(TextInputTarget* t) { m_textTarget = t; }
    TextInputTarget* getTextInputTarget() const { return m_textTarget; }

    Scheduler& getScheduler() { return m_scheduler; }
    ActionManager& getActionManager() { return m_actions; }
    EventDispatcher& getEventDispatcher() { return m_events; }

    uint64_t getFrameCount() const { return m_frames; }
    // The number of the frame being run, or −1 between frames.
    int64_t frameStamp() const { return m_inFrame ? static_cast<int64_t>(m_frames) : -1; }
    // Seconds since the previous frame, as used by the current one.
    float getDeltaTime() const { return m_dt; }
    // Hook run at the main-thread-task step; returns the number of tasks
    // run. Defaults to the platform's main-thread queue.
    void setTaskRunner(std::function<size_t()> f) { m_taskRunner = std::move(f); }

private:
    Director();
    void applyNextScene();
    void handleInput();
    void draw();

    Renderer* m_renderer = nullptr;
    int64_t m_lastMicros = 0;
    bool m_haveLastTime = false;
    Size m_visibleSize{640, 960};
    double m_frameInterval = 1.0 / 60;
    Color4B m_clearColor{0, 0, 0, 255};

    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    bool m_paused = false;
    bool m_endRequested = false;
    bool m_inFrame = false;
    uint64_t m_frames = 0;
    float m_dt = 0;

    std::vector<InputEvent> m_input;
    TextInputTarget* m_textTarget = nullptr;
    Scheduler m_scheduler;
    ActionManager m_actions;
    EventDispatcher m_events;
    std::function<size_t()> m_taskRunner;
};

}  // namespace qv
