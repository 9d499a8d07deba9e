/*
 * Turns the Java renderer's callbacks into calls on the engine's director, dispatchers and
 * application. The first nativeInit prepares the host, sets the frame size and runs the
 * application; a later one only restores graphics state, and the director's GL view tells the two
 * cases apart. Frames, touches and keys then go straight to the director and its dispatchers on
 * the calling thread. Pause and resume go to the application instead, if there is one.
 */
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/textures/TextureCache.h"
#include "frame/CrashHandler.h"
#include "frame/GameApplication.h"
#include "jni/JavaHostSetup.h"
#include "jni/NativeEntryPoints.h"

namespace {
// Observers are matched by this text, so changing it here alone would cut them off without an
// error.
constexpr const char* EVENT_COME_TO_FOREGROUND = "event_come_to_foreground";

engine::Director* director() {
    return engine::Director::getInstance();
}

engine::TouchDispatcher* touches() {
    return director()->getTouchDispatcher();
}

// The GL context was lost and made again: what lived in it is made again, nothing else.
void reloadGraphics() {
    engine::TextureCache::getInstance()->reloadAllTextures();
    // Only an SdlRenderer has device objects to rebuild here. With another renderer, or none, the
    // cast gives null and the step is skipped.
    if (auto* renderer = dynamic_cast<engine::SdlRenderer*>(director()->getRenderer()))
        renderer->reloadDeviceObjects();
    // Posted after both reloads, so that observers which use textures or the renderer find them
    // already rebuilt.
    engine::NotificationCenter::getInstance()->postNotification(EVENT_COME_TO_FOREGROUND);
    // The GL defaults: the 2D projection, and the viewport taken from the view again.
    director()->setProjection(engine::Projection::P2D);
    // The director gets back the view it already has. The setter is called for its side effects,
    // so this is not a line to drop as a no-op.
    director()->setOpenGLView(director()->getOpenGLView());
}
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(JNIEnv*, jobject,
                                                                                   jint width, jint height) {
    // A view on the director means that the game is already launched. Without this early return a
    // second GameApplication would be created and run over the live one.
    if (director()->getOpenGLView()) {
        reloadGraphics();
        return;
    }
    // Comes before everything that reads what it sets: the writable path used on the next line is
    // the one the Java side gave, if it gave one.
    JavaHostSetup::prepare(width, height);
    CrashHandler::install(engine::FileUtils::getInstance()->getWritablePath());
    // Set before run(), so that the application starts with the real surface size.
    engine::GLView::getShared()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    // Kept for the process; the engine's application remembers it.
    auto* application = new GameApplication();
    application->run();
}

JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeRender(JNIEnv*, jobject) {
    director()->mainLoop();
}

JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesBegin(JNIEnv*, jobject,
                                                                                           jint id, jfloat x,
                                                                                           jfloat y) {
    // The id links the begin, move, end or cancel of one touch, so all four natives pass it on
    // unchanged.
    touches()->touchBegan(id, engine::Vec2(x, y));
}

JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesMove(JNIEnv*, jobject,
                                                                                          jint id, jfloat x,
                                                                                          jfloat y) {
    touches()->touchMoved(id, engine::Vec2(x, y));
}

JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesEnd(JNIEnv*, jobject,
                                                                                         jint id, jfloat x,
                                                                                         jfloat y) {
    touches()->touchEnded(id, engine::Vec2(x, y));
}

JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesCancel(JNIEnv*, jobject,
                                                                                            jint id, jfloat x,
                                                                                            jfloat y) {
    touches()->touchCancelled(id, engine::Vec2(x, y));
}

JNIEXPORT jboolean JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeKeyDown(JNIEnv*, jobject,
                                                                                          jint keyCode) {
    engine::KeypadDispatcher* keypad = director()->getKeypadDispatcher();
    // The return value tells Java whether the key was used here. Key code 4 dispatches BACK and
    // returns true, while 24 dispatches nothing and returns false.
    switch (keyCode) {
        case ANDROID_KEYCODE_BACK:
            keypad->dispatchKeypad(engine::KeyCode::BACK);
            return JNI_TRUE;
        case ANDROID_KEYCODE_MENU:
            keypad->dispatchKeypad(engine::KeyCode::MENU);
            return JNI_TRUE;
        default:
            return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeOnPause(JNIEnv*, jobject) {
    // A pause can arrive before the first nativeInit has created the application; then there is
    // nobody to tell.
    if (engine::Application* application = engine::Application::getInstance())
        application->applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeOnResume(JNIEnv*, jobject) {
    if (engine::Application* application = engine::Application::getInstance())
        application->applicationWillEnterForeground();
}

}  // extern "C"
