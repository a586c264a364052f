// BasicSystem: the two halves of the start-up sequence.

#include <cstdlib>
#include <ctime>

#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"
#include "system/ConfigSystem.h"
#include "system/base/EventSystem.h"
#include "system/GameManager.h"
#include "system/SoundManager.h"
#include "system/base/StringBag.h"

namespace {

// The first call for a type constructs that service, so services first reached here are destroyed
// at exit in the reverse of that order.
template <class T>
T& the() {
    return AEL::BaseSystem<T>::inst();
}

}  // namespace

void BasicSystem::initializeFirst(const ScreenSteps& screen, std::optional<unsigned> seed) {
    startClock();
    // A seed of 0 is used as given, because the test asks whether the optional holds a value.
    std::srand(seed ? *seed : static_cast<unsigned>(std::time(nullptr)));
    // Both lambdas look up their service when they run, so they can be handed over before the
    // string table is filled. A click before initializeNext stays silent, as the effects switch
    // starts off.
    if (screen.installTextHook)
        screen.installTextHook([](const std::string& key) { return the<StringBag>().get(key); });
    if (screen.installClickHook) screen.installClickHook([] { the<SoundManager>().playClick(); });

    the<EventSystem>().initialize();
    QV_LOGI("InitSystem...EventSystem");
    // Before anything reads a saved file: what a killed save left behind.
    qv::FileService& files = qv::FileService::inst();
    if (int n = files.removeStaleTemporaries(files.writableDir()))
        QV_LOGI("Removed %d unfinished save file(s)", n);
    // Has to come before initializeNext: SoundManager reads its switches from this tree, and
    // without a root both would come out on, whatever was saved.
    the<ConfigSystem>().initialize();
    QV_LOGI("InitSystem...ConfigSystem");
    if (screen.initScaleManager) screen.initScaleManager();
    QV_LOGI("InitSystem...ScaleManager");
    if (screen.initTextureManager) screen.initTextureManager();
    QV_LOGI("InitSystem...TextureManager");
    the<StringBag>().initialize();
    QV_LOGI("InitSystem...StringBag");
    if (screen.setDefaultLabelColor) screen.setDefaultLabelColor(87, 19, 0);
}

void BasicSystem::initializeNext() {
    the<SoundManager>().initialize();
    QV_LOGI("InitSystem...SoundManager");
    the<GameManager>().initialize();
    QV_LOGI("InitSystem...GameManager");
}
