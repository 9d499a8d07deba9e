#include "frame/WindowFocus.h"
#include "jni/NativeEntryPoints.h"
#include "net/platform/NativeCallQueue.h"

// As the activity's other native methods: the effect runs on the rendering thread, at the end of
// the next frame.
extern "C" JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_GameActivity_nativeOnWindowFocusChanged(
    JNIEnv*, jobject, jboolean hasFocus) {
    const bool focused = hasFocus == JNI_TRUE;
    NativeCallQueue::getInstance()->post([focused] { WindowFocus::onChanged(focused); });
}
