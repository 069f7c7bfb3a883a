/*
 * Gives each entry of kNatives a C function with the matching JNI parameters and registers it on
 * its Java class. The entry's index is a template argument of forward(), so a call from Java
 * reaches callNative() with the right name and its arguments converted. Signatures are matched at
 * compile time, while a method that the host lacks shows only at registration.
 */
#include "platform/jni/JniNatives.h"

#include "platform/Natives.h"

namespace lumidor {
namespace {

HostValue fromJava(JNIEnv* /*env*/, jint number) {
    return number;
}

HostValue fromJava(JNIEnv* env, jstring text) {
    HostText copy = fromJavaString(env, text);
    // A null string and one that fails to convert both arrive as an empty value.
    return copy ? HostValue(std::move(*copy)) : HostValue();
}

template <std::size_t Index, class... Parameters>
void JNICALL forward([[maybe_unused]] JNIEnv* env, jclass /*owner*/, Parameters... arguments) {
    callNative(kNatives[Index].name, {fromJava(env, arguments)...});
}

// This native returns a number, so it cannot go through forward(), which returns nothing.
jint JNICALL answerDataSize(JNIEnv* /*env*/, jclass /*owner*/) {
    return getAllDataSize();
}

template <std::size_t Index, class... Parameters>
constexpr bool kTakes = kNatives[Index].signature == kJniSignature<void, Parameters...>;

template <std::size_t Index>
auto functionOf() {
    if constexpr (kNatives[Index].name == kGetAllDataSize.name) {
        return &answerDataSize;
    } else if constexpr (kTakes<Index>) {
        return &forward<Index>;
    } else if constexpr (kTakes<Index, jint>) {
        return &forward<Index, jint>;
    } else if constexpr (kTakes<Index, jstring>) {
        return &forward<Index, jstring>;
    } else {
        static_assert(kTakes<Index, jstring, jstring>, "a native with new parameters needs a branch here");
        return &forward<Index, jstring, jstring>;
    }
}

template <std::size_t... Index>
std::array<void*, sizeof...(Index)> functionsOf(std::index_sequence<Index...>) {
    return {reinterpret_cast<void*>(functionOf<Index>())...};
}

} // namespace

bool registerNative(JNIEnv* env, const HostMethod& method, void* function) {
    const LocalFrame frame(env);
    jclass owner = findHostClass(env, kDesktopHostClasses, method.hostClass);
    if (!owner) return false;

    std::string name(method.name);
    std::string signature(method.signature);
    // The local copies supply the writable, zero-terminated text that the JNI structure points to,
    // and must last until RegisterNatives returns.
    const JNINativeMethod binding{name.data(), signature.data(), function};
    env->RegisterNatives(owner, &binding, 1);
    return !clearException(env, "registering a native method");
}

bool registerGameNatives(JNIEnv* env) {
    const auto functions = functionsOf(std::make_index_sequence<kNatives.size()>());
    bool all = true;
    // The call stands left of the && so that it runs even after an earlier failure. The other way
    // round, one missing method would keep all later ones from being registered.
    for (std::size_t i = 0; i < kNatives.size(); ++i) all = registerNative(env, kNatives[i], functions[i]) && all;
    return all;
}

} // namespace lumidor
