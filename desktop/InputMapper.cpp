/*
 * Translates SDL events into the native calls of the Android activity and into edits of the shared
 * text input. handle() takes one event at a time and keeps three flags between them: a touch in
 * progress, the minimised state and the wish to quit. The flags keep calls in pairs, so a move,
 * end or cancel follows a begin, and a resume follows a pause.
 */
#include "desktop/InputMapper.h"

#include "engine/input/TextInput.h"
#include "jni/NativeEntryPoints.h"

namespace {
constexpr jint MOUSE_TOUCH_ID = 0;

engine::TextInput* textInput() {
    return engine::TextInput::getInstance();
}
}  // namespace

InputMapper::InputMapper(int frameWidth, int frameHeight)
    : m_frameWidth(frameWidth), m_frameHeight(frameHeight) {
    // SDL delivers typed text only while an edit box is open.
    SDL_StopTextInput();
    // The listener captures nothing of this object; it only switches SDL's text events on and off
    // as the edit box opens and closes. The destructor takes it away again.
    textInput()->setActiveListener([](bool active) {
        if (active)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
}

InputMapper::~InputMapper() {
    textInput()->setActiveListener(nullptr);
}

void InputMapper::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Only noted here; the owner has to ask quitRequested() and end its loop.
            m_quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            m_touching = true;
            Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesBegin(
                nullptr, nullptr, MOUSE_TOUCH_ID, static_cast<jfloat>(event.button.x),
                static_cast<jfloat>(event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Movement with no button held is no touch, so plain hovering sends nothing.
            if (!m_touching) break;
            Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesMove(
                nullptr, nullptr, MOUSE_TOUCH_ID, static_cast<jfloat>(event.motion.x),
                static_cast<jfloat>(event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only for a touch still in progress. After press, loss of focus and
            // release, the touch was already cancelled, and the release is dropped.
            if (event.button.button != SDL_BUTTON_LEFT || !m_touching) break;
            m_touching = false;
            Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesEnd(
                nullptr, nullptr, MOUSE_TOUCH_ID, static_cast<jfloat>(event.button.x),
                static_cast<jfloat>(event.button.y));
            break;
        case SDL_KEYDOWN:
            onKeyDown(event.key);
            break;
        case SDL_TEXTINPUT:
            textInput()->insertText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            onWindowEvent(event.window);
            break;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET:
            // The size is the one given to the constructor, not the window's size at this moment.
            Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, m_frameWidth,
                                                                        m_frameHeight);
            break;
        default:
            break;
    }
}

void InputMapper::onKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const bool editing = textInput()->isActive();
    // Tested before the repeat check below, so holding Backspace in an edit box goes on deleting.
    if (editing && key == SDLK_BACKSPACE) {
        textInput()->deleteBackward();
        return;
    }
    if (editing && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
        textInput()->pressReturn();
        return;
    }
    // From here on a held key counts once: holding Escape sends one Back, not a stream of them.
    if (event.repeat) return;
    // Backspace gets this far only with no edit box open. Escape is Back in either case.
    if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE)
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeKeyDown(nullptr, nullptr,
                                                                       ANDROID_KEYCODE_BACK);
    else if (key == SDLK_MENU || key == SDLK_APPLICATION)
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeKeyDown(nullptr, nullptr,
                                                                       ANDROID_KEYCODE_MENU);
}

void InputMapper::onWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Java_com_varnholde_brindlecaskorn_GameActivity_nativeOnWindowFocusChanged(nullptr, nullptr,
                                                                                      JNI_TRUE);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The focus event carries no position, so the cancel takes the last mouse position SDL
            // knows. It goes out before the focus callback, so the game sees the touch end first.
            if (m_touching) {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                m_touching = false;
                Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesCancel(
                    nullptr, nullptr, MOUSE_TOUCH_ID, static_cast<jfloat>(x), static_cast<jfloat>(y));
            }
            Java_com_varnholde_brindlecaskorn_GameActivity_nativeOnWindowFocusChanged(nullptr, nullptr,
                                                                                      JNI_FALSE);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag lets one pause through until the window is back, even if the event comes
            // twice.
            if (m_minimised) break;
            m_minimised = true;
            Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeOnPause(nullptr, nullptr);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            // Shown and restored events also come without a minimise before them, for instance
            // when the window first appears; those must not send a resume.
            if (!m_minimised) break;
            m_minimised = false;
            Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeOnResume(nullptr, nullptr);
            break;
        default:
            break;
    }
}
