#include "app/QuorvelApp.h"

#include "app/ScreenSteps.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"

namespace qv {

QuorvelApp::QuorvelApp(std::optional<unsigned> seed, AudioFactory audio, SceneFactory firstScene)
    : m_seed(seed), m_audio(std::move(audio)), m_firstScene(std::move(firstScene)) {}

bool QuorvelApp::onLaunchFinished() {
    Director& d = Director::inst();
    d.setFrameInterval(kFrameInterval);
    // The bars beside a letterboxed design: dark walnut, not black.
    d.setClearColor(Color4B(46, 32, 22, 255));
    if (m_audio) AudioPlayer::install(m_audio());
    BasicSystem& services = AEL::BaseSystem<BasicSystem>::inst();
    // The second half of start-up belongs to the first scene (the logo
    // screen runs it once it has been drawn).
    services.initializeFirst(makeScreenSteps(), m_seed);
    Scene* first = m_firstScene ? m_firstScene() : nullptr;
    if (!first) {
        QV_LOGE("Quorvel: no first scene");
        return false;
    }
    d.runWithScene(first);
    return true;
}

void QuorvelApp::onEnterBackground() {
    Director::inst().pause();
    AudioPlayer::inst().pauseMusic();
    AudioPlayer::inst().pauseAllEffects();
}

void QuorvelApp::onEnterForeground() {
    Director::inst().resume();
    AudioPlayer::inst().resumeMusic();
    AudioPlayer::inst().resumeAllEffects();
}

void QuorvelApp::onDestroyed() {
    // The silent stand-in takes over; the real player closes its device.
    AudioPlayer::install(nullptr);
}

}  // namespace qv
