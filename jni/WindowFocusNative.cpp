#include "frame/WindowFocus.h"
#include "jni/NativeEntryPoints.h"

extern "C" JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_GameActivity_nativeOnWindowFocusChanged(
    JNIEnv*, jobject, jboolean hasFocus) {
    WindowFocus::onChanged(hasFocus == JNI_TRUE);
}
