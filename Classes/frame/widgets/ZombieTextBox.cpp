/*
 * Wraps the engine's edit box in a layer with a background, relays its events to the owner's
 * callbacks and passes touches on to it. init sets the defaults, the setters change them, and
 * createTextBox reads them to build the children. Until then there is no edit box: text setters
 * have no effect, and getters return an empty string or size.
 */
#include "frame/widgets/ZombieTextBox.h"

#include "engine/base/Create.h"
#include "frame/LayoutUtil.h"

namespace {
const char* const BACKGROUND_PICTURE = "name_bg.png";
const engine::Rect BACKGROUND_RECT(0.f, 0.f, 30.f, 30.f);
const engine::Rect BACKGROUND_CAPS(10.f, 10.f, 10.f, 10.f);

// The cap rectangle is the middle third of the 30 x 30 picture, leaving borders of 10 on each
// side. Each call makes a new sprite, as the panel and the edit box need one each.
engine::Scale9Sprite* defaultBackground() {
    return engine::Scale9Sprite::create(BACKGROUND_PICTURE, BACKGROUND_RECT, BACKGROUND_CAPS);
}
}  // namespace

ZombieTextBox* ZombieTextBox::create() {
    return engine::createWithInit<ZombieTextBox>();
}

ZombieTextBox::~ZombieTextBox() {
    // The edit box is reference counted and can outlive this layer, so it must not keep calling it
    // as its delegate.
    if (m_editBox) m_editBox->setDelegate(nullptr);
}

bool ZombieTextBox::init() {
    if (!Layer::init()) return false;
    // These assignments overwrite earlier settings, callbacks included, so the setters belong
    // after create().
    m_editBoxSize = engine::Size(DEFAULT_EDIT_BOX_WIDTH, DEFAULT_EDIT_BOX_HEIGHT);
    m_boxBgSize = engine::Size(DEFAULT_EDIT_BOX_WIDTH, DEFAULT_BOX_BG_HEIGHT);
    m_maxLength = DEFAULT_MAX_LENGTH;
    m_clearOnEnd = false;
    m_editBeginFunc = nullptr;
    m_textChangedFunc = nullptr;
    m_target = nullptr;
    setContentSize(m_boxBgSize);
    return true;
}

void ZombieTextBox::createTextBox() {
    if (m_editBox) return;
    // The background comes first because initEditBox centres the edit box on it.
    initBackground();
    initEditBox();
}

void ZombieTextBox::initBackground() {
    setContentSize(m_boxBgSize);
    // A background given through setBoxBg is kept; either one is resized to m_boxBgSize.
    if (!m_boxBg) m_boxBg.reset(defaultBackground());
    if (!m_boxBg) return;
    m_boxBg->setContentSize(m_boxBgSize);
    m_boxBg->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(m_boxBg.get());
    LayoutUtil::layoutParentCenter(m_boxBg.get());
}

void ZombieTextBox::initEditBox() {
    if (!m_textEditBg) m_textEditBg.reset(defaultBackground());
    m_editBox.reset(engine::EditBox::create(m_editBoxSize, m_textEditBg.get()));
    if (!m_editBox) return;
    // The length limit is read only here, so a later setMaxLength does not reach the existing edit
    // box.
    m_editBox->setMaxLength(m_maxLength);
    m_editBox->setReturnType(engine::EditBoxReturnType::DONE);
    m_editBox->setDelegate(this);
    m_editBox->setAnchorPoint(engine::Vec2(0.f, 0.f));
    addChild(m_editBox.get());
    if (m_boxBg)
        LayoutUtil::layoutCenter(m_editBox.get(), m_boxBg.get());
    else
        LayoutUtil::layoutParentCenter(m_editBox.get());
}

std::string ZombieTextBox::getEditBoxText() const {
    return m_editBox ? m_editBox->getText() : std::string();
}

void ZombieTextBox::setEditBoxText(const std::string& text) {
    if (m_editBox) m_editBox->setText(text);
}

void ZombieTextBox::setPlaceHolder(const std::string& text) {
    if (m_editBox) m_editBox->setPlaceHolder(text);
}

engine::Size ZombieTextBox::getEditBoxSize() const {
    return m_editBox ? m_editBox->getContentSize() : engine::Size();
}

void ZombieTextBox::setEditBoxEditBeginFunc(engine::SEL_CallFunc member, Layer* target) {
    m_editBeginFunc = member;
    // The target is shared with the text-changed callback: the latest setter call decides it for
    // both, so both members must belong to that object. A null target silences both.
    m_target = target;
}

void ZombieTextBox::setEditBoxTextChangedFunc(engine::SEL_CallFunc member, Layer* target) {
    m_textChangedFunc = member;
    m_target = target;
}

void ZombieTextBox::editBoxEditingDidBegin(engine::EditBox*) {
    if (m_editBox) m_editBox->setSelected(true);
    if (m_target && m_editBeginFunc) (m_target->*m_editBeginFunc)();
}

void ZombieTextBox::editBoxEditingDidEnd(engine::EditBox*) {
    // Runs after each edit when setEditBoxEmpty(true) was called, so the owner has to read the
    // text before this point.
    if (m_clearOnEnd && m_editBox) m_editBox->setText("");
}

void ZombieTextBox::editBoxTextChanged(engine::EditBox*, const std::string&) {
    if (m_target && m_textChangedFunc) (m_target->*m_textChangedFunc)();
}

void ZombieTextBox::editBoxReturn(engine::EditBox*) {}

bool ZombieTextBox::onTouchBegan(engine::Touch* touch) {
    Layer::onTouchBegan(touch);  // its buttons; the answer does not decide the claim
    if (m_editBox && m_editBox->onTouchBegan(touch)) return true;
    // Unclaimed, this touch will not end here: a button it pressed must not stay pressed.
    getMenuDispatcher().onTouchCancelled(touch);
    return false;
}

void ZombieTextBox::onTouchEnded(engine::Touch* touch) {
    // Both get the end of the touch because onTouchBegan offered its start to both.
    if (m_editBox) m_editBox->onTouchEnded(touch);
    Layer::onTouchEnded(touch);
}
