// The Java host, reached over JNI.
#pragma once

#include "platform/Host.h"
#include "platform/jni/JniSupport.h"

#include <map>
#include <tuple>

namespace lumidor {

/// Calls must come from a Java thread, as the engine's is: the host runs the engine from within a native method.
class JniHost : public Host {
public:
    /// Holds on to the classes for the life of the process.
    explicit JniHost(JNIEnv* env, const HostClassNames& classNames = kDesktopHostClasses);

    std::optional<HostValue> call(const HostMethod& method, HostArguments arguments) override;
    bool has(const HostMethod& method);

private:
    JNIEnv* currentEnv() const;
    jclass classOf(const HostMethod& method) const { return m_classes[static_cast<std::size_t>(method.hostClass)]; }
    jmethodID find(JNIEnv* env, const HostMethod& method);

    JavaVM* m_pVm = nullptr;
    std::array<jclass, std::tuple_size_v<HostClassNames>> m_classes{};
    /// Null for a method that is known to be missing.
    std::map<std::tuple<HostClass, std::string_view, std::string_view>, jmethodID> m_methods;
};

} // namespace lumidor
