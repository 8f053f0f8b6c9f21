#include "shell/jni/host_bridge_jni.h"

#include <cstdint>
#include <limits>

namespace shell {
namespace {

// The only shapes of host method the game calls. A call whose signature does not match the
// arguments it brings would hand the Java side garbage, so it is not made.
constexpr std::string_view kNoArguments = "()V";
constexpr std::string_view kOneString = "(Ljava/lang/String;)V";
constexpr std::string_view kOneBool = "(Z)V";

// The name under which a thread that the bridge had to attach shows in the host's thread list.
constexpr char kAttachedThreadName[] = "glimmerhaven game";

// A JNI local reference, deleted when the call that made it ends. Threads that the bridge attaches
// itself have no Java frame to free them, so every reference is deleted by hand.
template <class Ref>
class LocalRef {
public:
    LocalRef(JNIEnv* env, Ref ref) : env_(env), ref_(ref) {}
    ~LocalRef() {
        if (ref_ != nullptr) env_->DeleteLocalRef(ref_);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    Ref get() const { return ref_; }

private:
    JNIEnv* env_;
    Ref ref_;
};

// Detaches, when its thread ends, a thread that the bridge attached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};

JNIEnv* envOfThisThread(JavaVM* vm) {
    if (vm == nullptr) return nullptr;
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) return nullptr;

    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>(kAttachedThreadName), nullptr};
#ifdef __ANDROID__
    if (vm->AttachCurrentThread(&env, &args) != JNI_OK) return nullptr;
#else
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
#endif
    thread_local AttachedThread attached;
    attached.vm = vm;
    return env;
}

// Clears a pending Java exception; true if there was one.
bool clearedException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// What a call brings: nothing, a text or a bool.
struct Argument {
    const std::u16string* text = nullptr;
    const bool* flag = nullptr;
};

// True when the method was found and returned without throwing.
bool callHost(JavaVM* vm, std::string_view classPath, std::string_view method, std::string_view signature,
              Argument argument) {
    JNIEnv* env = envOfThisThread(vm);
    if (env == nullptr) return false;

    // The JNI lookups want terminated strings; the views need not be.
    const std::string classText(classPath), methodText(method), signatureText(signature);
    const LocalRef<jclass> hostClass(env, env->FindClass(classText.c_str()));
    if (clearedException(env) || hostClass.get() == nullptr) return false;
    const jmethodID id = env->GetStaticMethodID(hostClass.get(), methodText.c_str(), signatureText.c_str());
    if (clearedException(env) || id == nullptr) return false;

    if (argument.flag != nullptr) {
        env->CallStaticVoidMethod(hostClass.get(), id, static_cast<jboolean>(*argument.flag ? JNI_TRUE : JNI_FALSE));
    } else if (argument.text != nullptr) {
        const std::u16string& chars = *argument.text;
        if (chars.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) return false;
        // Built from UTF-16, not with NewStringUTF, which reads modified UTF-8 and would mangle
        // characters past U+FFFF and NUL bytes.
        const LocalRef<jstring> text(env, env->NewString(reinterpret_cast<const jchar*>(chars.data()),
                                                         static_cast<jsize>(chars.size())));
        if (clearedException(env) || text.get() == nullptr) return false;
        env->CallStaticVoidMethod(hostClass.get(), id, text.get());
    } else {
        env->CallStaticVoidMethod(hostClass.get(), id);
    }
    return !clearedException(env);
}

}  // namespace

bool JniHostBridge::callStatic(std::string_view classPath, std::string_view method,
                               std::string_view signature) {
    if (signature != kNoArguments) return false;
    return callHost(vm_, classPath, method, signature, {});
}

bool JniHostBridge::callStatic(std::string_view classPath, std::string_view method,
                               std::string_view signature, std::string_view utf8Argument) {
    if (signature != kOneString) return false;
    const std::u16string argument = utf16FromUtf8(utf8Argument);
    return callHost(vm_, classPath, method, signature, {.text = &argument});
}

bool JniHostBridge::callStaticBool(std::string_view classPath, std::string_view method,
                                   std::string_view signature, bool argument) {
    if (signature != kOneBool) return false;
    return callHost(vm_, classPath, method, signature, {.flag = &argument});
}

std::u16string utf16FromUtf8(std::string_view utf8) {
    constexpr char16_t kReplacement = 0xFFFD;
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<std::uint8_t>(utf8[i++]);
        if (lead < 0x80) {
            out.push_back(lead);
            continue;
        }
        // Lead byte: how many continuation bytes follow, and the allowed range of the first one,
        // which rules out overlong forms, surrogates and values past U+10FFFF.
        int follow = 0;
        std::uint32_t code = 0;
        std::uint8_t low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            follow = 1, code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2, code = lead & 0x0Fu;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3, code = lead & 0x07u;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            out.push_back(kReplacement);
            continue;
        }
        bool whole = true;
        for (int k = 0; k < follow; ++k) {
            const auto next = i < utf8.size() ? static_cast<std::uint8_t>(utf8[i]) : 0;
            if (i >= utf8.size() || next < low || next > high) {
                whole = false;  // the offending byte starts the next character
                break;
            }
            code = (code << 6) | (next & 0x3Fu);
            ++i;
            low = 0x80, high = 0xBF;
        }
        if (!whole) {
            out.push_back(kReplacement);
        } else if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FFu)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

}  // namespace shell
