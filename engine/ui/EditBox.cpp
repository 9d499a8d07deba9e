/*
 * Runs a one-line text field: a tap attaches the box to the shared TextInput, whose calls then
 * change m_text and redraw the label through refreshLabel. The typing methods do nothing unless
 * m_editing is set, and the paths that end an edit clear it before they tell the delegate. Methods
 * that call the delegate first hold a RefPtr to the box, because a callback may release the last
 * other reference to it.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/labels/LabelTTF.h"
#include "engine/labels/Utf8.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
const char* const BULLET = "\xE2\x80\xA2";  // U+2022

TouchDispatcher* touchDispatcher() {
    return Director::getInstance()->getTouchDispatcher();
}

// What typing may add to a one-line field: no control characters, nothing that was not UTF-8.
std::string typeable(const std::string& text) {
    std::string result;
    for (char32_t cp : utf8::decode(text)) {
        // Codes below 0x20 include tab and newline, so pasting "a", a tab and "b" adds "ab". A
        // replacement character that was really typed is dropped too, as it looks the same as a
        // malformed byte here.
        if (cp < 0x20 || cp == 0x7F || cp == utf8::REPLACEMENT) continue;
        utf8::append(result, cp);
    }
    return result;
}
}  // namespace

EditBox* EditBox::create(const Size& size, Node* background) {
    return createWith<EditBox>([&](EditBox& box) { return box.initWithSize(size, background); });
}

bool EditBox::initWithSize(const Size& size, Node* background) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (background) {
        m_background = background;
        addChild(background, -1);
    }
    // The label is made before the size is set, so that setContentSize places both children for
    // the final size.
    refreshLabel();
    setContentSize(size);
    return true;
}

EditBox::~EditBox() {
    // Leaves TextInput no pointer to a destroyed box; the delegate is not called.
    TextInput::getInstance()->detach(this);
}

// --- text --------------------------------------------------------------------------------------------

void EditBox::setText(const std::string& text) {
    m_text = m_maxLength > 0 ? utf8::truncate(text, static_cast<std::size_t>(m_maxLength)) : text;
    refreshLabel();
}

void EditBox::setMaxLength(int maxLength) {
    // A negative limit becomes 0, which means none. Setting the text again cuts it to the new
    // limit: with 3, "abcde" becomes "abc", and raising the limit later does not bring the rest
    // back.
    m_maxLength = std::max(maxLength, 0);
    setText(m_text);
}

void EditBox::setPlaceHolder(const std::string& text) {
    m_placeHolder = text;
    refreshLabel();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    m_placeHolderColor = color;
    refreshLabel();
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    // Without a label these values stand, and refreshLabel below tries to create one with them.
    // That is how a box whose first font could not be opened gets its label later.
    m_fontName = fontName;
    m_fontSize = fontSize;
    if (m_label) {
        // A font the label refuses (it cannot be opened) is not taken by the box either.
        m_label->setFontName(fontName);
        m_label->setFontSize(fontSize);
        m_fontName = m_label->getFontName();
        m_fontSize = m_label->getFontSize();
    }
    refreshLabel();
}

void EditBox::setFontColor(const Color3B& color) {
    m_fontColor = color;
    refreshLabel();
}

void EditBox::setInputFlag(EditBoxInputFlag flag) {
    m_inputFlag = flag;
    refreshLabel();
}

void EditBox::refreshLabel() {
    if (!m_label) {
        m_label = LabelTTF::create("", m_fontName, m_fontSize);
        // The box works on without a label, and the next refresh tries again.
        if (!m_label) return;
        m_label->setAnchorPoint(Vec2(0.f, 0.5f));
        addChild(m_label.get(), 1);
        // A label created after the box got its size would otherwise stay unplaced until the next
        // resize.
        placeChildren();
    }
    if (m_text.empty()) {
        m_label->setString(m_placeHolder);
        m_label->setColor(m_placeHolderColor);
        return;
    }
    if (m_inputFlag == EditBoxInputFlag::PASSWORD) {
        std::string bullets;
        // Counts characters, not bytes: "né" takes three bytes in UTF-8 and shows two bullets.
        for (std::size_t i = utf8::length(m_text); i > 0; --i)
            bullets += BULLET;
        m_label->setString(bullets);
    } else {
        m_label->setString(m_text);
    }
    m_label->setColor(m_fontColor);
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    placeChildren();
}

void EditBox::placeChildren() {
    const Size& size = getContentSize();
    if (m_background) {
        // Anchor and position at the corner place it the same whether or not it ignores its anchor.
        m_background->setAnchorPoint(Vec2(0.f, 0.f));
        m_background->setPosition(Vec2(0.f, 0.f));
        m_background->setContentSize(size);
    }
    // The label's anchor is the middle of its left edge, so in a box 40 high it sits at (6, 20),
    // centred vertically.
    if (m_label) m_label->setPosition(Vec2(TEXT_INSET, size.height * 0.5f));
}

// --- state -------------------------------------------------------------------------------------------

void EditBox::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) {
        // Forgets a touch in progress, so its end does not begin editing even if the box is
        // enabled again before then.
        m_pressedTouch = -1;
        endEditing();
    }
}

void EditBox::beginEditing() {
    if (m_editing || !m_enabled || !isRunning()) return;
    RefPtr<EditBox> keep(this);
    // Set before attach, because ending the other box can run delegate code; a nested beginEditing
    // on this box then returns at once.
    m_editing = true;
    TextInput::getInstance()->attach(this);  // the box that was being edited ends first
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (!m_editing) return;
    TextInput::getInstance()->detach(this);
    finishEditing();
}

void EditBox::finishEditing() {
    RefPtr<EditBox> keep(this);
    // Cleared before the callback, so the delegate sees a box that is no longer editing and may
    // begin a new edit from there.
    m_editing = false;
    m_selected = false;
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
}

// --- node --------------------------------------------------------------------------------------------

void EditBox::onEnter() {
    Node::onEnter();
    touchDispatcher()->addTargetedDelegate(this, TOUCH_PRIORITY, true);
}

void EditBox::onExit() {
    // endEditing can run delegate code that releases the box, and Node::onExit still needs it
    // afterwards.
    RefPtr<EditBox> keep(this);
    touchDispatcher()->removeDelegate(this);
    m_pressedTouch = -1;
    endEditing();
    Node::onExit();
}

void EditBox::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    // The text stays inside the field.
    const AffineTransform world = parentTransform.concat(nodeToParentTransform());
    const Size& size = getContentSize();
    // Push and pop must stay paired, which is why the hidden case returns before this point.
    renderer.pushClip(world.apply(Rect(0.f, 0.f, size.width, size.height)));
    // Takes the parent's transform, not world, which already includes the box's own.
    Node::visit(renderer, parentTransform);
    renderer.popClip();
}

// --- touch -------------------------------------------------------------------------------------------

bool EditBox::isInside(const Touch* touch) const {
    const Size& size = getContentSize();
    return Rect(0.f, 0.f, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch));
}

bool EditBox::onTouchBegan(Touch* touch) {
    if (!touch || !m_enabled || !isRunning() || !isInside(touch)) return false;
    // One touch is tracked. A second one that begins inside replaces the id, and then only its end
    // can begin editing.
    m_pressedTouch = touch->getID();
    return true;
}

void EditBox::onTouchEnded(Touch* touch) {
    if (!touch || touch->getID() != m_pressedTouch) return;
    // Cleared even when the touch ends outside, which gives up the tap.
    m_pressedTouch = -1;
    if (isInside(touch)) beginEditing();
}

void EditBox::onTouchCancelled(Touch* touch) {
    if (touch && touch->getID() == m_pressedTouch) m_pressedTouch = -1;
}

// --- text input --------------------------------------------------------------------------------------

void EditBox::insertText(const std::string& text) {
    if (!m_editing) return;
    std::string typed = m_text + typeable(text);
    // The limit applies to the joined text: with a limit of 5, "abc" plus "def" gives "abcde".
    if (m_maxLength > 0) typed = utf8::truncate(typed, static_cast<std::size_t>(m_maxLength));
    changeTextByTyping(typed);
}

void EditBox::deleteBackward() {
    if (m_editing && !m_text.empty()) changeTextByTyping(utf8::dropLast(m_text));
}

void EditBox::changeTextByTyping(const std::string& text) {
    // Typing into a full box yields the same text, so the delegate hears nothing.
    if (text == m_text) return;
    RefPtr<EditBox> keep(this);
    m_text = text;
    refreshLabel();
    const std::string shown = m_text;  // the delegate may change the text while it looks at it
    if (m_delegate) m_delegate->editBoxTextChanged(this, shown);
}

void EditBox::returnPressed() {
    if (!m_editing) return;
    RefPtr<EditBox> keep(this);
    // Does not use finishEditing, because editBoxReturn has to come before editBoxEditingDidEnd,
    // both with the editing state already cleared.
    TextInput::getInstance()->detach(this);
    m_editing = false;
    m_selected = false;
    if (m_delegate) m_delegate->editBoxReturn(this);
    // Tested again because editBoxReturn may have cleared the delegate.
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
}

void EditBox::inputDetached() {
    if (m_editing) finishEditing();
}

}  // namespace engine
