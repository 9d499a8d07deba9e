#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/input/TextInput.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Node.h"
#include "engine/ui/EditBoxDelegate.h"

namespace engine {

class LabelTTF;

// The kind of Return key the keyboard shows.
enum class EditBoxReturnType : uint8_t { DONE, SEND, SEARCH, GO };

// PASSWORD shows a bullet for each character instead of the text.
enum class EditBoxInputFlag : uint8_t { NONE, PASSWORD };

// A one-line text field of a given size.
//
// Touch: while running it is a targeted touch delegate at TOUCH_PRIORITY (1), swallowing what it
// takes. An enabled box takes a touch that begins inside its rectangle; when that touch ends inside
// too, editing begins: the box becomes the TextInput's receiver and typed text arrives from there.
// Visibility plays no part: a hidden box still takes touches. A disabled box takes none. Another
// control that owns the box may also hand it touches by calling its touch methods directly.
//
// Text: at most the maximum length in characters (UTF-8 aware; 0 = no limit); typed text that does
// not fit is cut, control characters and malformed bytes are dropped. It is shown in a LabelTTF in
// the font colour, or as bullets for a password; an empty box shows the placeholder in its colour.
//
// The background, when given, is a child below the text that gets the box's content size (a
// nine-slice sprite, for example). The anchor point is the centre by default.
class EditBox : public Node, public TouchDelegate, public TextInputReceiver {
public:
    static constexpr int TOUCH_PRIORITY = 1;
    static constexpr const char* DEFAULT_FONT_NAME = "Arial";
    static constexpr float DEFAULT_FONT_SIZE = 24.f;
    // Space between the box's left edge and its text.
    static constexpr float TEXT_INSET = 6.f;

    static EditBox* create(const Size& size, Node* background = nullptr);
    bool initWithSize(const Size& size, Node* background);

    // --- text -----------------------------------------------------------------------------------
    // Cut to the maximum length; calls no delegate.
    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    void setMaxLength(int maxLength);
    int getMaxLength() const { return m_maxLength; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeHolder; }
    void setPlaceholderFontColor(const Color3B& color);
    const Color3B& getPlaceholderFontColor() const { return m_placeHolderColor; }

    // --- look -----------------------------------------------------------------------------------
    void setFont(const std::string& fontName, float fontSize);
    void setFontName(const std::string& fontName) { setFont(fontName, m_fontSize); }
    void setFontSize(float fontSize) { setFont(m_fontName, fontSize); }
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }
    void setFontColor(const Color3B& color);
    const Color3B& getFontColor() const { return m_fontColor; }
    void setReturnType(EditBoxReturnType type) { m_returnType = type; }
    EditBoxReturnType getReturnType() const { return m_returnType; }
    void setInputFlag(EditBoxInputFlag flag);
    EditBoxInputFlag getInputFlag() const { return m_inputFlag; }
    // The label that shows the text or the placeholder; null when no font could be opened (the box
    // then works without showing its text).
    LabelTTF* getLabel() const { return m_label.get(); }
    Node* getBackground() const { return m_background.get(); }
    void setContentSize(const Size& size) override;

    // --- state ----------------------------------------------------------------------------------
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // The selected look of a control; the box is deselected when its editing ends.
    void setSelected(bool selected) { m_selected = selected; }
    bool isSelected() const { return m_selected; }
    // Not retained; clear it (null) before the delegate goes away.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }

    // Opens the text input for this box, as a tap does (does nothing when not running or disabled).
    void beginEditing();
    // Closes it as the keyboard would be closed: editBoxEditingDidEnd, no Return.
    void endEditing();
    bool isEditing() const { return m_editing; }

    // --- node -----------------------------------------------------------------------------------
    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

    // --- touch ----------------------------------------------------------------------------------
    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    // --- text input -----------------------------------------------------------------------------
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void returnPressed() override;
    void inputDetached() override;

protected:
    ~EditBox() override;

private:
    bool isInside(const Touch* touch) const;
    void finishEditing();
    void changeTextByTyping(const std::string& text);
    void refreshLabel();
    void placeChildren();

    std::string m_text;
    std::string m_placeHolder;
    int m_maxLength = 0;
    Color3B m_placeHolderColor = Color3B::GRAY;
    Color3B m_fontColor = Color3B::WHITE;
    std::string m_fontName = DEFAULT_FONT_NAME;
    float m_fontSize = DEFAULT_FONT_SIZE;
    EditBoxReturnType m_returnType = EditBoxReturnType::DONE;
    EditBoxInputFlag m_inputFlag = EditBoxInputFlag::NONE;
    RefPtr<LabelTTF> m_label;
    RefPtr<Node> m_background;
    EditBoxDelegate* m_delegate = nullptr;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_editing = false;
    int m_pressedTouch = -1;  // id of the touch that began inside, or -1
};

}  // namespace engine
