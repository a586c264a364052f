#include "uikit/AEMessageBox.h"

#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/platform/PlatformDialogs.h"

#ifdef __ANDROID__
#include <jni.h>
#endif

namespace {
AEMessageBox::Callback& pending() {
    static AEMessageBox::Callback s_pending;
    return s_pending;
}
}  // namespace

void AEMessageBox::Show(const std::string& title, const std::string& message, Callback callback) {
    pending() = std::move(callback);
#ifdef __ANDROID__
    qv::PlatformBridge::inst().callStatic("com/ferngate/AEL/MessageBox", "ShowMessageBox", {title, message});
#else
    qv::PlatformDialogs::showMessageBox(title, message, [](int result) { PostResult(result); });
#endif
}

void AEMessageBox::PostResult(int result) {
    qv::MainThreadQueue::inst().post([result] { DeliverResult(result); });
}

void AEMessageBox::DeliverResult(int result) {
    const Callback callback = pending();  // the callback may Show again
    if (callback) callback(result);
}

#ifdef __ANDROID__
extern "C" JNIEXPORT void JNICALL Java_com_ferngate_AEL_MessageBox_OnResult(JNIEnv*, jclass, jint result) {
    AEMessageBox::PostResult(static_cast<int>(result));
}
#endif
