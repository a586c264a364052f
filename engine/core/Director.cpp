/*
 * Runs the frame loop and holds the running scene, the pending one and the queued input. Scene
 * changes and input are only recorded when they are asked for, and take effect at fixed points of
 * runFrame(). The scheduler, actions and listeners are driven from here, and the autorelease pool
 * is drained last.
 */
#include "engine/core/Director.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Renderer.h"

#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/TimeSource.h"

namespace qv {

Director& Director::inst() {
    // Never destroyed: nodes still alive at exit unregister through it.
    static Director* d = new Director;
    return *d;
}

Director::Director() {
    m_taskRunner = [] { return MainThreadQueue::inst().runPending(); };
}

void Director::restartFrameTime() {
    m_lastMicros = TimeSource::inst().nowMicros();
    m_haveLastTime = true;
}

// Repeating the pending request, or asking for the running scene with nothing pending, does
// nothing. Otherwise the latest request wins and the earlier pending scene is released.
void Director::replaceScene(Scene* scene) {
    if (!scene || scene == m_nextScene || (scene == m_runningScene && !m_nextScene)) return;
    scene->retain();
    if (m_nextScene) m_nextScene->release();
    m_nextScene = scene;
}

void Director::applyNextScene() {
    if (!m_nextScene) return;
    Scene* old = m_runningScene;
    m_runningScene = m_nextScene;
    // The pending reference passes to m_runningScene without another retain. The field is cleared
    // before the scene hooks run, so a change requested inside them stays pending until the next
    // call.
    m_nextScene = nullptr;
    if (old) {
        old->onExit();
        old->cleanup();
        old->release();
    }
    m_runningScene->onEnter();
}

void Director::handleInput() {
    std::vector<InputEvent> events;
    // Swapping the queue out leaves events queued by handlers for the next frame.
    events.swap(m_input);
    for (const InputEvent& e : events) {
        if (e.type == InputEvent::Type::Text) {
            if (m_textTarget) m_textTarget->insertText(e.text);
            continue;
        }
        // Backspace edits the focused field and is still dispatched to key listeners.
        if (e.type == InputEvent::Type::KeyPressed && e.key == KeyCode::Backspace && m_textTarget)
            m_textTarget->deleteBackward();
        m_events.dispatch(e);
    }
}

void Director::runFrame() {
    TimeSource& time = TimeSource::inst();
    time.beginFrame();
    const int64_t now = time.frameMicros();
    // The delta is 0 on the first frame and when the clock has not moved forward; readings of
    // 1000000 and 1016000 give 0.016 seconds.
    m_dt = m_haveLastTime && now > m_lastMicros ? static_cast<float>(static_cast<double>(now - m_lastMicros) / 1e6) : 0.0f;
    m_lastMicros = now;
    m_haveLastTime = true;
    ++m_frames;
    m_inFrame = true;

    applyNextScene();
    handleInput();
    if (m_taskRunner) m_taskRunner();
    if (!m_paused) {
        m_scheduler.update(m_dt);
        m_actions.update(m_dt);
    }
    // A scene requested during this frame is entered here and so gets drawn in the same frame.
    applyNextScene();
    draw();

    m_inFrame = false;
    AutoreleasePool::inst().drain();
}

void Director::draw() {
    if (!m_renderer) return;
    m_renderer->beginFrame(m_clearColor);
    if (m_runningScene)
        m_runningScene->visit(*m_renderer, AffineTransform::identity(), 255, Color3B::white());
    m_renderer->endFrame();
}

void Director::pause() { m_paused = true; }

void Director::resume() {
    if (!m_paused) return;
    m_paused = false;
    restartFrameTime();  // no jump for the time spent paused
}

// Scenes exit first, while the managers still hold their entries. The clear colour and task runner
// are kept, but the renderer has to be set again.
void Director::reset() {
    if (m_nextScene) m_nextScene->release(), m_nextScene = nullptr;
    if (m_runningScene) {
        m_runningScene->onExit();
        m_runningScene->cleanup();
        m_runningScene->release();
        m_runningScene = nullptr;
    }
    m_input.clear();
    m_textTarget = nullptr;
    m_actions.clear();
    m_scheduler.clear();
    m_events.clear();
    AutoreleasePool::inst().drain();
    m_paused = false;
    m_endRequested = false;
    m_inFrame = false;
    m_frames = 0;
    m_dt = 0;
    m_haveLastTime = false;
    m_renderer = nullptr;
    m_visibleSize = {640, 960};
    m_frameInterval = 1.0 / 60;
}

}  // namespace qv
