/*
 * Converts strings, finds host classes and handles Java exceptions for both directions of the
 * bridge. Text crosses as a byte array, through String's own constructor and getBytes with UTF-8
 * named as the charset. Each conversion opens a LocalFrame, runs a helper and then clears the
 * exception that the helper may have left.
 */
#include "platform/jni/JniSupport.h"

#include "engine/base/Log.h"

namespace lumidor {
namespace {

constexpr jint kFrameCapacity = 16;
constexpr std::string_view kConverting = "converting a string";

// The functions here leave an exception pending when they fail.

jstring decode(JNIEnv* env, std::string_view text) {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    jstring charset = bytes ? env->NewStringUTF("UTF-8") : nullptr;
    // A null from either call comes with a pending exception, so no further JNI call may be made
    // until toJavaString() has cleared it.
    if (!charset) return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass stringClass = env->GetObjectClass(charset);
    jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env->NewObject(stringClass, constructor, bytes, charset));
}

HostText encode(JNIEnv* env, jstring text) {
    jstring charset = env->NewStringUTF("UTF-8");
    if (!charset) return std::nullopt;
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    if (env->ExceptionCheck()) return std::nullopt;
    // Sized by the encoded bytes and not by the string's length: "é" is one Java character but two
    // bytes.
    std::string utf8(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

// This runs Java code, which may throw in its turn or return null. The caller clears what it
// leaves pending.
HostText describe(JNIEnv* env, jthrowable exception) {
    jmethodID toString = env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    auto* text = static_cast<jstring>(env->CallObjectMethod(exception, toString));
    return env->ExceptionCheck() || !text ? std::nullopt : encode(env, text);
}

} // namespace

LocalFrame::LocalFrame(JNIEnv* env) : m_pEnv(env), m_open(env->PushLocalFrame(kFrameCapacity) == JNI_OK) {
    // Without a frame of their own the references merely live longer.
    if (!m_open) env->ExceptionClear();
}

LocalFrame::~LocalFrame() {
    endKeeping(nullptr);
}

// Popping frees the frame's references and returns a new one to the object in the frame outside.
// Clearing m_open first keeps the destructor from popping a second frame, which would be the
// caller's.
jobject LocalFrame::endKeeping(jobject object) {
    if (!m_open) return object;
    m_open = false;
    return m_pEnv->PopLocalFrame(object);
}

bool clearException(JNIEnv* env, std::string_view during) {
    if (!env->ExceptionCheck()) return false;
    jthrowable exception = env->ExceptionOccurred();
    // The order matters: the reference is taken while the exception is pending, and the exception
    // is cleared before describe() calls Java, which is not allowed with one pending.
    env->ExceptionClear();
    {
        const LocalFrame frame(env);
        const HostText description = describe(env, exception);
        env->ExceptionClear();
        logWarning("Java exception in {}: {}", during, description.value_or("no description"));
    }
    // This reference was made before the inner frame opened, so that frame does not free it.
    env->DeleteLocalRef(exception);
    return true;
}

jclass findHostClass(JNIEnv* env, const HostClassNames& names, HostClass hostClass) {
    jclass found = env->FindClass(names[static_cast<std::size_t>(hostClass)]);
    return clearException(env, "finding a host class") ? nullptr : found;
}

jstring toJavaString(JNIEnv* env, std::string_view text) {
    LocalFrame frame(env);
    jstring decoded = decode(env, text);
    // On success the string must leave through endKeeping(), since a plain return would hand out a
    // reference that the frame's destructor frees.
    return clearException(env, kConverting) ? nullptr : static_cast<jstring>(frame.endKeeping(decoded));
}

HostText fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    const LocalFrame frame(env);
    HostText encoded = encode(env, text);
    clearException(env, kConverting);
    return encoded;
}

} // namespace lumidor
