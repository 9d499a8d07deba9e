// The native methods of com.varnholde.brindlecaskorn.GameActivity that report the store's results,
// offer-wall rewards and ready advertisements. Thin: each converts its arguments and hands over
// to ActivityNatives, which runs the effect on the rendering thread.
#include <jni.h>

#include "net/platform/ActivityNatives.h"
#include "platform/jni/JniBackend.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_GameActivity_addTapjoyReward(JNIEnv*, jobject,
                                                                                      jint amount) {
    ActivityNatives::addTapjoyReward(static_cast<int>(amount));
}

JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_GameActivity_nativeOnBuy(JNIEnv* env, jobject,
                                                                                  jstring productId) {
    ActivityNatives::onBuy(platform::javaStringToUtf8(env, productId));
}

JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_GameActivity_nativeCancelBuy(JNIEnv* env, jobject,
                                                                                      jstring productId) {
    ActivityNatives::cancelBuy(platform::javaStringToUtf8(env, productId));
}

JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_GameActivity_nativeQueryInventoryStarted(JNIEnv*,
                                                                                                  jobject) {
    ActivityNatives::queryInventoryStarted();
}

JNIEXPORT void JNICALL
Java_com_varnholde_brindlecaskorn_GameActivity_nativeQueryInventoryFinished(JNIEnv*, jobject, jboolean ok) {
    ActivityNatives::queryInventoryFinished(ok == JNI_TRUE);
}

// Declared without arguments on the Java side; the flag is all it reports.
JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_GameActivity_setShowAd(JNIEnv*, jobject) {
    ActivityNatives::setShowAd();
}

}  // extern "C"
