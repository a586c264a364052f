/*
 * Calls static void Java methods that take only strings. Loading the library runs JNI_OnLoad,
 * which stores the VM in g_vm; callStatic then gets the calling thread's environment, looks up
 * class and method, converts the arguments and makes the call. A failed lookup gives false.
 */
#ifdef __ANDROID__
#include "AndroidPlatformBridge.h"

#include <atomic>

namespace qv {

namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// The calling thread's JNI environment, attaching the thread when needed.
JNIEnv* threadEnv() {
    JavaVM* vm = g_vm.load();
    // No VM is known until JNI_OnLoad has run, so earlier calls end in false.
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK) return env;
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    return env;
}

std::string signatureFor(size_t stringArgs) {
    std::string sig = "(";
    for (size_t i = 0; i < stringArgs; ++i) sig += "Ljava/lang/String;";
    return sig + ")V";
}

}  // namespace

void AndroidPlatformBridge::setJavaVM(JavaVM* vm) { g_vm.store(vm); }

bool AndroidPlatformBridge::callStatic(const std::string& cls, const std::string& method,
                                       const std::vector<std::string>& args) {
    JNIEnv* env = threadEnv();
    if (!env) return false;
    jclass klass = env->FindClass(cls.c_str());
    if (!klass) {
        // A failed lookup leaves a Java exception pending, and further ordinary JNI calls are not
        // allowed until it is cleared.
        env->ExceptionClear();
        return false;
    }
    jmethodID id = env->GetStaticMethodID(klass, method.c_str(), signatureFor(args.size()).c_str());
    if (!id) {
        env->ExceptionClear();
        env->DeleteLocalRef(klass);
        return false;
    }
    std::vector<jvalue> values(args.size());
    std::vector<jstring> strings;
    for (size_t i = 0; i < args.size(); ++i) {
        strings.push_back(env->NewStringUTF(args[i].c_str()));
        values[i].l = strings.back();
    }
    env->CallStaticVoidMethodA(klass, id, values.data());
    // An exception thrown by the Java method is dropped, and the result is still true.
    if (env->ExceptionCheck()) env->ExceptionClear();
    for (jstring s : strings) env->DeleteLocalRef(s);
    env->DeleteLocalRef(klass);
    return true;
}

}  // namespace qv

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    qv::AndroidPlatformBridge::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

#endif  // __ANDROID__
