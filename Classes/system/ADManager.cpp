/*
 * Passes advertisement commands to the platform class by method name, and announces a finished
 * interstitial as an event. A close reported by the platform takes a detour through the
 * main-thread queue, while DoneInterstitialAD() posts the event directly.
 */
#include "system/ADManager.h"

#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformBridge.h"
#include "system/base/BaseSystem.h"
#include "system/base/EventSystem.h"

#ifdef __ANDROID__
#include <jni.h>
#endif

namespace {

const char kPlatformClass[] = "com/ferngate/AD/ADManager";

// The platform side reports closed advertisements to the bridge, which hands
// them here. Set during static initialisation, before any advertisement.
const bool kClosedHandlerSet = [] {
    qv::PlatformBridge::setInterstitialClosedHandler(&ADManager::OnInterstitialClosed);
    return true;
}();

}  // namespace

int ADManager::kEventDoneInterstitial = EventSystem::GenUniqueID();

void ADManager::ShowBannerAD() { ADFunc("ShowBannerAD"); }
void ADManager::HideBannerAD() { ADFunc("HideBannerAD"); }
void ADManager::LoadInterstitialAD() { ADFunc("LoadInterstitialAD"); }
void ADManager::ShowInterstitialAD() { ADFunc("ShowInterstitialAD"); }

void ADManager::ADFunc(const std::string& name) {
    (void)kClosedHandlerSet;
    // The name travels as text, so a misspelt one is not caught when this code is compiled.
    qv::PlatformBridge::inst().callStatic(kPlatformClass, name);
}

void ADManager::DoneInterstitialAD() {
    AEL::BaseSystem<EventSystem>::inst().postMessage(kEventDoneInterstitial, 0);
}

void ADManager::OnInterstitialClosed() {
    // The event is posted from the queued task, not on the thread that reported the close.
    qv::MainThreadQueue::inst().post(
        [] { AEL::BaseSystem<EventSystem>::inst().postMessage(kEventDoneInterstitial, 500); });
}

#ifdef __ANDROID__
// JNI finds this function by its name, which spells out the Java package, class and method;
// renaming any of them breaks the link.
extern "C" JNIEXPORT void JNICALL Java_com_ferngate_AD_ADManager_DoneInterstitialAD(JNIEnv*, jclass) {
    ADManager::OnInterstitialClosed();
}
#endif
