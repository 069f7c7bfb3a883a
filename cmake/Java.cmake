# One JDK serves the JNI headers, the compiler and the launcher. FindJNI is not used: it may pick another JDK, and it
# wants the AWT library that a headless one lacks.
find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)

file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(GET javac PARENT_PATH jdk_bin)
cmake_path(GET jdk_bin PARENT_PATH LUMIDOR_JDK)

add_library(Jdk::Headers INTERFACE IMPORTED)
target_include_directories(Jdk::Headers INTERFACE ${LUMIDOR_JDK}/include ${LUMIDOR_JDK}/include/linux)

set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -encoding UTF-8 -Xlint:all -Werror)
