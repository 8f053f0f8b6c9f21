// A test-only library built from the module's own JNI glue (load hook and host bridge) plus the few
// native methods below, through which the Java test driver makes the game side call out. The shipped
// module has none of this.
#include <jni.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "stage/services.h"

namespace {

std::mutex logLock;
std::vector<std::string> logLines;

class RecordingLog final : public stage::Log {
public:
    void debug(std::string_view tag, std::string_view line) override {
        keep(std::string(tag) + " " + std::string(line));
    }
    void error(std::string_view line) override { keep("error " + std::string(line)); }

private:
    static void keep(std::string line) {
        const std::lock_guard lock(logLock);
        logLines.push_back(std::move(line));
    }
};

// Installed while the library is being loaded, before the load hook runs, so the hook's own log line
// is kept.
[[maybe_unused]] const bool logInstalled = [] {
    stage::install(std::make_unique<RecordingLog>());
    return true;
}();

std::string text(JNIEnv* env, jstring value) {
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string out(chars);
    env->ReleaseStringUTFChars(value, chars);
    return out;
}

std::optional<std::string> bytes(JNIEnv* env, jbyteArray value) {
    if (value == nullptr) return std::nullopt;
    std::string out(static_cast<std::size_t>(env->GetArrayLength(value)), '\0');
    env->GetByteArrayRegion(value, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
    return out;
}

// What the bridge said of the last call: whether the host's method was found and ran.
std::atomic<bool> lastCallMade{false};

struct Call {
    std::string classPath, method, signature;
    std::optional<std::string> argument;
    std::optional<bool> flag;

    void make() const {
        if (flag)
            lastCallMade = stage::host().callStaticBool(classPath, method, signature, *flag);
        else if (argument)
            lastCallMade = stage::host().callStatic(classPath, method, signature, *argument);
        else
            lastCallMade = stage::host().callStatic(classPath, method, signature);
    }
};

Call callFrom(JNIEnv* env, jstring classPath, jstring method, jstring signature, jbyteArray utf8) {
    return Call{text(env, classPath), text(env, method), text(env, signature), bytes(env, utf8)};
}

}  // namespace

extern "C" {

// Makes the call `times` times in a row inside this one native frame, where every local reference
// the bridge forgets would pile up. True if a Java exception is left pending afterwards.
JNIEXPORT jboolean JNICALL Java_glimmerhaven_bridgetest_Probe_call(JNIEnv* env, jclass, jint times,
                                                                   jstring classPath, jstring method,
                                                                   jstring signature, jbyteArray utf8) {
    const Call call = callFrom(env, classPath, method, signature, utf8);
    for (jint i = 0; i < times; ++i) call.make();
    return env->ExceptionCheck();
}

// The same from a fresh native thread that the virtual machine has never seen, so the bridge must
// attach it. True if that thread ended still attached or saw an exception left pending.
JNIEXPORT jboolean JNICALL Java_glimmerhaven_bridgetest_Probe_callOnNewThread(
    JNIEnv* env, jclass, jint times, jstring classPath, jstring method, jstring signature, jbyteArray utf8) {
    const Call call = callFrom(env, classPath, method, signature, utf8);
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    bool pending = false;
    std::thread worker([&] {
        for (jint i = 0; i < times; ++i) call.make();
        JNIEnv* threadEnv = nullptr;
        if (vm->GetEnv(reinterpret_cast<void**>(&threadEnv), JNI_VERSION_1_6) == JNI_OK)
            pending = threadEnv->ExceptionCheck();
    });
    worker.join();
    return pending;
}

// The same with a bool in place of the text.
JNIEXPORT jboolean JNICALL Java_glimmerhaven_bridgetest_Probe_callWithBool(JNIEnv* env, jclass, jint times,
                                                                           jstring classPath, jstring method,
                                                                           jstring signature, jboolean flag) {
    Call call = callFrom(env, classPath, method, signature, nullptr);
    call.flag = flag == JNI_TRUE;
    for (jint i = 0; i < times; ++i) call.make();
    return env->ExceptionCheck();
}

JNIEXPORT jboolean JNICALL Java_glimmerhaven_bridgetest_Probe_lastCallMade(JNIEnv*, jclass) {
    return lastCallMade ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jobjectArray JNICALL Java_glimmerhaven_bridgetest_Probe_logLines(JNIEnv* env, jclass) {
    const std::lock_guard lock(logLock);
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray out = env->NewObjectArray(static_cast<jsize>(logLines.size()), stringClass, nullptr);
    for (std::size_t i = 0; i < logLines.size(); ++i) {
        jstring line = env->NewStringUTF(logLines[i].c_str());  // plain ASCII lines
        env->SetObjectArrayElement(out, static_cast<jsize>(i), line);
        env->DeleteLocalRef(line);
    }
    env->DeleteLocalRef(stringClass);
    return out;
}

}  // extern "C"
