/*
 * Shows the platform's dialog and brings its answer back through one process-wide slot. Show fills
 * the slot, the platform answers through PostResult, and DeliverResult hands the number to the
 * stored callback.
 */
#include "uikit/AEMessageBox.h"

#include "engine/platform/PlatformBridge.h"
#include "engine/platform/PlatformDialogs.h"
#include "uikit/PendingCallback.h"

#ifdef __ANDROID__
#include <jni.h>
#endif

namespace {
// Never destroyed: a delivery may still be queued when the process exits.
PendingCallback<int>& pending() {
    static auto* s_pending = new PendingCallback<int>;
    return *s_pending;
}
}  // namespace

void AEMessageBox::Show(const std::string& title, const std::string& message, Callback callback) {
    // Stored before the dialog opens, so that even an answer arriving at once finds this callback.
    pending().set(std::move(callback));
#ifdef __ANDROID__
    qv::PlatformBridge::inst().callStatic("com/ferngate/AEL/MessageBox", "ShowMessageBox", {title, message});
#else
    qv::PlatformDialogs::showMessageBox(title, message, [](int result) { PostResult(result); });
#endif
}

void AEMessageBox::PostResult(int result) {
    pending().post(result);
}

void AEMessageBox::DeliverResult(int result) {
    pending().deliver(result);
}

#ifdef __ANDROID__
extern "C" JNIEXPORT void JNICALL Java_com_ferngate_AEL_MessageBox_OnResult(JNIEnv*, jclass, jint result) {
    AEMessageBox::PostResult(static_cast<int>(result));
}
#endif
