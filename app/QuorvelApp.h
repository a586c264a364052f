#pragma once
// The application object of the `quorvel` program: answers the platform's
// life-cycle calls. Launch sets the view up (frame interval 1/60 s), seeds
// the random generator, starts the audio player and shows the first
// scene; background pauses the frame loop and all sound, foreground
// resumes them; destruction shuts the audio down.

#include <functional>
#include <memory>
#include <optional>

#include "engine/platform/AudioPlayer.h"
#include "engine/shell/AppLifecycle.h"

namespace qv {

class Scene;

class QuorvelApp : public AppDelegate {
public:
    static constexpr double kFrameInterval = 1.0 / 60;

    using AudioFactory = std::function<std::unique_ptr<AudioPlayer>()>;
    using SceneFactory = std::function<Scene*()>;

    // seed: none = the wall clock's seconds. The factories make the audio
    // player and the first scene at launch.
    QuorvelApp(std::optional<unsigned> seed, AudioFactory audio, SceneFactory firstScene);

    bool onLaunchFinished() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onDestroyed() override;

    // The seed srand() got at launch.
    unsigned seedUsed() const { return m_seedUsed; }

private:
    std::optional<unsigned> m_seed;
    unsigned m_seedUsed = 0;
    AudioFactory m_audio;
    SceneFactory m_firstScene;
};

}  // namespace qv
