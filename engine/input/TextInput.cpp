#include "engine/input/TextInput.h"

namespace engine {

TextInput* TextInput::getInstance() {
    static TextInput s_input;
    return &s_input;
}

void TextInput::setReceiver(TextInputReceiver* receiver) {
    const bool wasActive = m_receiver != nullptr;
    m_receiver = receiver;
    const bool active = m_receiver != nullptr;
    if (wasActive != active && m_listener) m_listener(active);
}

void TextInput::attach(TextInputReceiver* receiver) {
    if (!receiver || receiver == m_receiver) return;
    if (TextInputReceiver* previous = m_receiver) {
        // Swapped in one step, so the input stays open from the host's point of view.
        m_receiver = receiver;
        previous->inputDetached();
        return;
    }
    setReceiver(receiver);
}

void TextInput::detach(TextInputReceiver* receiver) {
    if (receiver && receiver == m_receiver) setReceiver(nullptr);
}

void TextInput::insertText(const std::string& text) {
    if (m_receiver && !text.empty()) m_receiver->insertText(text);
}

void TextInput::deleteBackward() {
    if (m_receiver) m_receiver->deleteBackward();
}

void TextInput::pressReturn() {
    if (m_receiver) m_receiver->returnPressed();
}

void TextInput::cancel() {
    if (TextInputReceiver* receiver = m_receiver) {
        setReceiver(nullptr);
        receiver->inputDetached();
    }
}

}  // namespace engine
