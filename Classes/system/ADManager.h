#pragma once
// Advertisements, shown by the platform side of the app (the platform class
// "com/ferngate/AD/ADManager"). Each call reaches a static method of that
// class without arguments; where the class or method does not exist the
// call does nothing. The platform reports a closed full-screen
// advertisement through the native entry point
// Java_com_ferngate_AD_ADManager_DoneInterstitialAD, on its own thread; the
// frame thread then receives kEventDoneInterstitial 500 ms later.

#include <string>

class ADManager {
public:
    // Posted on the frame thread when a full-screen advertisement is over.
    static int kEventDoneInterstitial;

    static void ShowBannerAD();
    static void HideBannerAD();
    static void LoadInterstitialAD();
    static void ShowInterstitialAD();
    // The same call for any method name.
    static void ADFunc(const std::string& name);
    static bool IsADOn() { return true; }
    // Posts kEventDoneInterstitial at once (frame thread).
    static void DoneInterstitialAD();
    // What the platform's callback does, from any thread: queues, for the
    // frame thread, the post of kEventDoneInterstitial with a 500 ms delay.
    static void OnInterstitialClosed();
};
