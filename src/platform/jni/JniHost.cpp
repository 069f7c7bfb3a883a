/*
 * Calls static Java methods for the engine and turns the outcome into an optional value. The
 * constructor pins the host's classes; after that call() gets the method's id from find(), which
 * caches it, converts the arguments, invokes the method and clears an exception it threw. An empty
 * optional means that the method was not found, a string could not be converted or Java threw,
 * while a void method that succeeds gives an optional that holds an empty HostValue.
 */
#include "platform/jni/JniHost.h"

#include "engine/base/Log.h"

#include <vector>

namespace lumidor {
namespace {

struct ToJava {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }
};

HostValue invoke(JNIEnv* env, jclass owner, jmethodID method, char resultCode, const jvalue* arguments) {
    switch (resultCode) {
    case 'Z': return env->CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
    case 'I': return env->CallStaticIntMethodA(owner, method, arguments);
    default: env->CallStaticVoidMethodA(owner, method, arguments); return {};
    }
}

} // namespace

JniHost::JniHost(JNIEnv* env, const HostClassNames& classNames) {
    env->GetJavaVM(&m_pVm);
    const LocalFrame frame(env);
    // The class found is a local reference that ends with the frame, so a global one is kept. It
    // also keeps the class loaded, on which the cached method ids depend. A class that is absent
    // stays null, and find() then fails for its methods.
    for (std::size_t i = 0; i < m_classes.size(); ++i)
        if (jclass found = findHostClass(env, classNames, static_cast<HostClass>(i)))
            m_classes[i] = static_cast<jclass>(env->NewGlobalRef(found));
}

std::optional<HostValue> JniHost::call(const HostMethod& method, HostArguments arguments) {
    JNIEnv* env = currentEnv();
    jmethodID id = find(env, method);
    if (!id) return std::nullopt;

    const LocalFrame frame(env);
    std::vector<jvalue> values;
    values.reserve(arguments.size());
    for (const auto& argument : arguments) {
        values.push_back(std::visit(ToJava{env}, argument));
        // A null made from a string is a failed conversion, already logged. A null that is meant
        // comes as monostate and passes.
        if (std::holds_alternative<std::string>(argument) && !values.back().l) return std::nullopt;
    }
    HostValue answer = invoke(env, classOf(method), id, method.signature.back(), values.data());
    // After a throw the answer holds nothing useful, and an exception left pending would forbid
    // most further JNI calls.
    if (clearException(env, method.name)) return std::nullopt;
    return answer;
}

bool JniHost::has(const HostMethod& method) {
    return find(currentEnv(), method) != nullptr;
}

JNIEnv* JniHost::currentEnv() const {
    void* env = nullptr;
    if (m_pVm->GetEnv(&env, JNI_VERSION_1_8) != JNI_OK) logError("the host was called from outside a Java thread");
    return static_cast<JNIEnv*>(env);
}

jmethodID JniHost::find(JNIEnv* env, const HostMethod& method) {
    if (!env || !classOf(method)) return nullptr;
    // A missing method is entered as null, so it is looked up and logged just once. The key holds
    // views, so the characters of name and signature must outlive the map.
    const auto [entry, isNew] = m_methods.try_emplace({method.hostClass, method.name, method.signature});
    if (isNew) {
        entry->second = env->GetStaticMethodID(classOf(method), std::string(method.name).c_str(),
                                               std::string(method.signature).c_str());
        clearException(env, "finding a host method");
    }
    return entry->second;
}

} // namespace lumidor
