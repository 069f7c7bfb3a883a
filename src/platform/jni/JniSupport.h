// What both directions of the JNI bridge need: class names, local references, exceptions and strings.
#pragma once

#include "platform/HostTypes.h"

#include <jni.h>

namespace lumidor {

/// The Java class behind each HostClass, in its order.
using HostClassNames = std::array<const char*, static_cast<std::size_t>(HostClass::GlView) + 1>;

inline constexpr HostClassNames kDesktopHostClasses{"lumidor/host/HostActivity", "lumidor/host/HostHelper",
                                                    "lumidor/host/SaveGame", "lumidor/host/Promobridge",
                                                    "lumidor/host/GameView"};

/// Frees the local references made during its life. The engine's thread stays within one native call for the whole
/// run, so nothing else would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    /// Ends the frame early and gives a reference to the object that outlives it.
    jobject endKeeping(jobject object);

private:
    JNIEnv* m_pEnv;
    bool m_open;
};

/// Logs and clears a pending Java exception, and tells whether there was one.
bool clearException(JNIEnv* env, std::string_view during);

/// A local reference; null, with a warning, when the host lacks the class.
jclass findHostClass(JNIEnv* env, const HostClassNames& names, HostClass hostClass);

/// These convert real UTF-8. JNI's own string functions use a modified form that mangles emoji and zero bytes.
/// A failure is logged and gives null.
jstring toJavaString(JNIEnv* env, std::string_view text);
HostText fromJavaString(JNIEnv* env, jstring text);

} // namespace lumidor
