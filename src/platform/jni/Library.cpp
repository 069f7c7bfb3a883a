// The shared library's entry, and the natives through which the host runs the engine.
#include "engine/MessageBox.h"
#include "engine/base/EngineThread.h"
#include "engine/desktop/Desktop.h"
#include "platform/StartEntry.h"
#include "platform/jni/JniHost.h"
#include "platform/jni/JniNatives.h"

namespace lumidor {
namespace {

// The signature must agree with run() below: two strings, three ints and the nested Result class.
// The function is registered through a cast to void*, so the compiler does not check this.
constexpr HostMethod kRun{HostClass::GlView, "run",
                          "(Ljava/lang/String;Ljava/lang/String;III)Llumidor/host/GameView$Result;"};
constexpr HostMethod kQuit{HostClass::GlView, "quit", kJniSignature<void>};
constexpr HostMethod kShowMessage{HostClass::GlView, "showMessage", kJniSignature<void, jstring, jstring>};

// Set by load() and dereferenced by run(), which therefore depends on a load that succeeded.
Application* application = nullptr;

std::string textOf(JNIEnv* env, jstring text) {
    return fromJavaString(env, text).value_or("");
}

/// Null leaves an exception for the Java caller.
jobject toJava(JNIEnv* env, const DesktopResult& result) {
    jclass resultClass = env->FindClass("lumidor/host/GameView$Result");
    // The constructor takes exit code, frames drawn and error text in this order. NewObject is
    // variadic, so its arguments must keep to the order and types by hand.
    jmethodID constructor = resultClass ? env->GetMethodID(resultClass, "<init>", "(IILjava/lang/String;)V") : nullptr;
    if (!constructor) return nullptr;
    return env->NewObject(resultClass, constructor, result.exitCode, result.framesDrawn,
                          toJavaString(env, result.error));
}

jobject JNICALL run(JNIEnv* env, jclass /*owner*/, jstring assets, jstring profile, jint width, jint height,
                    jint maxFrames) {
    JniHost host(env);
    installHost(&host);
    // This returns only when runDesktop() does, so the calling Java thread serves as the engine's
    // thread until then.
    return toJava(env, runDesktop(*application, {textOf(env, assets), textOf(env, profile), width, height, maxFrames}));
}

void JNICALL quit(JNIEnv* /*env*/, jclass /*owner*/) {
    requestQuit();
}

void JNICALL showMessage(JNIEnv* env, jclass /*owner*/, jstring title, jstring message) {
    // The strings are copied before posting, because the JNI references and env belong to this
    // call and this thread. Note that showMessageBox() takes the text before the heading.
    postToEngineThread([heading = textOf(env, title), text = textOf(env, message)] { showMessageBox(text, heading); });
}

// All three are required, so the first failure ends the registration.
bool registerViewNatives(JNIEnv* env) {
    return registerNative(env, kRun, reinterpret_cast<void*>(&run)) &&
           registerNative(env, kQuit, reinterpret_cast<void*>(&quit)) &&
           registerNative(env, kShowMessage, reinterpret_cast<void*>(&showMessage));
}

jint load(JNIEnv* env) {
    // JNI_ERR makes the loading of the library fail on the Java side. The application is created
    // only after this check.
    if (!registerViewNatives(env)) return JNI_ERR;
    // A host may leave out the game's natives that it never calls.
    registerGameNatives(env);
    application = &startApplication();
    return JNI_VERSION_1_8;
}

} // namespace
} // namespace lumidor

// The Java machine finds this function by its exact name, which extern "C" keeps unmangled. The
// value returned is the JNI version the library needs.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    void* env = nullptr;
    return vm->GetEnv(&env, JNI_VERSION_1_8) == JNI_OK ? lumidor::load(static_cast<JNIEnv*>(env)) : JNI_ERR;
}
