#pragma once
// The host bridge of the native module: each call finds the host's class and static method anew and
// calls it through JNI on the calling thread. Anything that goes wrong on the Java side (no such
// class, no such method, a method that throws) ends the call quietly; the game goes on unchanged.
#include <jni.h>

#include <string>
#include <string_view>

#include "stage/services.h"

namespace shell {

class JniHostBridge final : public stage::HostBridge {
public:
    explicit JniHostBridge(JavaVM* vm) : vm_(vm) {}

    bool callStatic(std::string_view classPath, std::string_view method, std::string_view signature) override;
    bool callStatic(std::string_view classPath, std::string_view method, std::string_view signature,
                    std::string_view utf8Argument) override;
    bool callStaticBool(std::string_view classPath, std::string_view method, std::string_view signature,
                        bool argument) override;

private:
    JavaVM* vm_;
};

// UTF-8 to UTF-16, as Java strings hold text. Bytes that are not well-formed UTF-8 (stray
// continuation bytes, overlong forms, encoded surrogates, values past U+10FFFF, cut-off sequences)
// each become U+FFFD, so any byte string gives a valid Java string.
std::u16string utf16FromUtf8(std::string_view utf8);

}  // namespace shell
