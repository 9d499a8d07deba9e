#pragma once

#include <jni.h>

// The library's exported natives that the desktop runner uses, as the Java side calls them. The
// engine's renderer calls the natives of com.varnholde.brindlecaskorn.EngineRenderer on its GL
// thread; the activity calls nativeOnWindowFocusChanged (its other natives, for purchases and the
// offer wall, are in GameActivityNatives.cpp). The desktop runner and the tests call these with a
// null JNIEnv and object: none of them needs a Java object.
extern "C" {

// Installs the JNI backend over the virtual machine (none without one); reports JNI 1.4.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

// The surface was made: the first time launches the game (in a virtual machine after taking
// what the engine's Java side gives, see JavaHostSetup); later (the GL context was lost and made
// again) reloads the textures and the renderer's device objects, posts
// "event_come_to_foreground" and sets the GL defaults again.
JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(JNIEnv* env, jobject thiz,
                                                                                   jint width, jint height);
// One frame.
JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeRender(JNIEnv* env,
                                                                                     jobject thiz);

// Touches in view pixels (y down).
JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesBegin(JNIEnv* env,
                                                                                           jobject thiz,
                                                                                           jint id, jfloat x,
                                                                                           jfloat y);
JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesMove(JNIEnv* env,
                                                                                          jobject thiz,
                                                                                          jint id, jfloat x,
                                                                                          jfloat y);
JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesEnd(JNIEnv* env,
                                                                                         jobject thiz,
                                                                                         jint id, jfloat x,
                                                                                         jfloat y);
JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesCancel(JNIEnv* env,
                                                                                            jobject thiz,
                                                                                            jint id, jfloat x,
                                                                                            jfloat y);

// Android key codes: KEYCODE_BACK and KEYCODE_MENU are handled (true), others are not.
JNIEXPORT jboolean JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeKeyDown(JNIEnv* env,
                                                                                          jobject thiz,
                                                                                          jint keyCode);

// The activity went to the background and came back.
JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeOnPause(JNIEnv* env,
                                                                                      jobject thiz);
JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeOnResume(JNIEnv* env,
                                                                                       jobject thiz);

// The activity's window gained or lost focus; takes effect at the end of the next frame.
JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_GameActivity_nativeOnWindowFocusChanged(
    JNIEnv* env, jobject thiz, jboolean hasFocus);
}

// The Android key codes the renderer handles.
constexpr jint ANDROID_KEYCODE_BACK = 4;
constexpr jint ANDROID_KEYCODE_MENU = 82;
