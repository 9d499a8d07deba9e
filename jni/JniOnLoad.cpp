#include "jni/NativeEntryPoints.h"
#include "platform/jni/JniBackend.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Without a virtual machine (the desktop runner) the Java side already installed stays.
    if (vm) platform::installJniBackend(vm);
    return JNI_VERSION_1_4;
}
