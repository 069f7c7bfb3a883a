// Binds the game's native methods to the Java classes that declare them.
#pragma once

#include "platform/jni/JniSupport.h"

namespace lumidor {

/// False, with a warning, when the host does not declare the method.
bool registerNative(JNIEnv* env, const HostMethod& method, void* function);

/// Registers every one of kNatives that the host declares, and tells whether that was all of them.
bool registerGameNatives(JNIEnv* env);

} // namespace lumidor
