#pragma once
// The application object of the `quorvel` program: answers the platform's
// life-cycle calls. Launch sets the view up (frame interval 1/60 s), starts
// the audio player, runs the first half of the services' start-up (which
// seeds the random generator, from `seed` or the wall clock) and shows the
// first scene, which runs the second half (the logo screen does);
// background pauses the frame loop and all sound, foreground resumes them;
// destruction shuts the audio down.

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

private:
    std::optional<unsigned> m_seed;
    AudioFactory m_audio;
    SceneFactory m_firstScene;
};

}  // namespace qv
