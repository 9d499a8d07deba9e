#pragma once

#include <functional>
#include <string>

namespace engine {

// Takes typed text while it is the text input's receiver (an edit box that is being edited).
class TextInputReceiver {
public:
    virtual ~TextInputReceiver() = default;
    // UTF-8 text typed (one key or a composed string).
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    // The Return key; the receiver is expected to end its editing (and detach).
    virtual void returnPressed() = 0;
    // The input was taken away: another receiver attached, or the host closed the keyboard. The
    // receiver is no longer attached when this is called.
    virtual void inputDetached() = 0;
};

// The one text input of the program: at most one receiver at a time gets what is typed.
//
// Host side (the desktop runner, or a test): the active listener is told when the input opens and
// closes (the runner calls SDL_StartTextInput / SDL_StopTextInput there); typed text is fed in with
// `insertText` (from SDL_TEXTINPUT), `deleteBackward` (Backspace), `pressReturn` (Return or keypad
// Enter) and `cancel` (the host closed the keyboard). With no receiver all of them do nothing.
//
// Receiver side: `attach` makes a receiver current, detaching the previous one first (it gets
// `inputDetached`); `detach` lets a receiver go quietly (no callback), which it must do before it
// is destroyed.
class TextInput {
public:
    using ActiveListener = std::function<void(bool active)>;

    static TextInput* getInstance();

    // --- receiver side --------------------------------------------------------------------------
    void attach(TextInputReceiver* receiver);
    // No-op unless `receiver` is the current one.
    void detach(TextInputReceiver* receiver);
    TextInputReceiver* getReceiver() const { return m_receiver; }
    bool isActive() const { return m_receiver != nullptr; }

    // --- host side ------------------------------------------------------------------------------
    void insertText(const std::string& text);
    void deleteBackward();
    void pressReturn();
    void cancel();
    // Called with true when a receiver attaches to an idle input and false when the last one goes.
    void setActiveListener(ActiveListener listener) { m_listener = std::move(listener); }

private:
    TextInput() = default;
    void setReceiver(TextInputReceiver* receiver);

    TextInputReceiver* m_receiver = nullptr;
    ActiveListener m_listener;
};

}  // namespace engine
