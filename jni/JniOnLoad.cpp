#include "jni/NativeEntryPoints.h"
#include "platform/JavaVm.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    platform::setJavaVM(vm);
    return JNI_VERSION_1_4;
}
