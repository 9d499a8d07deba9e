/*
 * Builds a button from the two shared frames, a wrapped press handler and a centred caption.
 * create() returns it only after initWithCaption() has made m_caption, which setCaption() and
 * getCaption() use without a check.
 */
#include "menu/MenuButton.h"

#include "engine/base/Create.h"
#include "frame/FontConstant.h"
#include "frame/SoundPlayer.h"
#include "frame/UILayer.h"

MenuButton* MenuButton::create(const std::string& caption, const engine::Size& size,
                               std::function<void()> onPress) {
    // The lambda moves onPress out, so it can pass the handler on only once.
    return engine::createWith<MenuButton>(
        [&](MenuButton& button) { return button.initWithCaption(caption, size, std::move(onPress)); });
}

bool MenuButton::initWithCaption(const std::string& caption, const engine::Size& size,
                                 std::function<void()> onPress) {
    engine::Node* normal = UILayer::getButtonFrame();
    engine::Node* pressed = UILayer::getButtonDownFrame();
    if (!normal || !pressed) return false;
    // A nine-slice frame is drawn at its content size.
    normal->setContentSize(size);
    pressed->setContentSize(size);
    // The handler owns onPress by value. An empty onPress is allowed: the button then just clicks.
    auto press = [onPress = std::move(onPress)](engine::Ref*) {
        SoundPlayer::play(SND_CLICK, 1, 0);
        if (onPress) onPress();
    };
    if (!initWithImages(normal, pressed, nullptr, press)) return false;
    m_caption = engine::LabelTTF::create(caption, FontConstant::DEFAULT_TTFONT, CAPTION_SIZE);
    if (!m_caption) return false;
    m_caption->setPosition(engine::Vec2(size.width / 2.f, size.height / 2.f));
    // Z order 1 draws the caption above children at 0.
    addChild(m_caption, 1);
    return true;
}

void MenuButton::setCaption(const std::string& caption) {
    m_caption->setString(caption);
}
