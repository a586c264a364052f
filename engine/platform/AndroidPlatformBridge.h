#pragma once
// The platform bridge on Android: static methods of the app's Java classes,
// called through JNI on the thread that asks. Built only for Android.
#ifdef __ANDROID__

#include <jni.h>

#include "PlatformBridge.h"

namespace qv {

class AndroidPlatformBridge : public PlatformBridge {
public:
    bool callStatic(const std::string& cls, const std::string& method,
                    const std::vector<std::string>& args = {}) override;

    // The VM, recorded when the library is loaded (JNI_OnLoad).
    static void setJavaVM(JavaVM* vm);
};

}  // namespace qv

#endif  // __ANDROID__
