// The load hook of the native module. The host loads the library once; from then on the game
// reaches the host activity through the JNI bridge installed here.
#include <jni.h>

#include <memory>

#include "app/android_entry.h"
#include "shell/jni/host_bridge_jni.h"
#include "stage/services.h"

namespace {
JavaVM* hostVm = nullptr;  // kept for the life of the process
}

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    hostVm = vm;
    stage::install(std::make_unique<shell::JniHostBridge>(hostVm));
    androidAppInit(env);
    return JNI_VERSION_1_6;
}
