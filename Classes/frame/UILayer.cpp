/*
 * Gives panels their shared helpers: a dimming cover, nine-slice button frames, and fades that
 * reach a whole subtree. The two fades share one recursive template and differ only in the action
 * class they pass to it, and both frames go through Utils::createScale9 with the same caps.
 */
#include "frame/UILayer.h"

#include "engine/actions/ColorActions.h"
#include "engine/base/Create.h"
#include "engine/nodes/Scale9Sprite.h"
#include "frame/Utils.h"

namespace {
// 76 of 255 is about 30 % opacity.
constexpr uint8_t DARK_COVER_ALPHA = 76;
const engine::Rect BUTTON_FRAME_CAPS(10.f, 15.f, 50.f, 14.f);

template <class Fade>
void fadeTree(engine::Node* node) {
    if (!node) return;
    // The loop runs over a copy, so it stays valid even if the node's child list changes during
    // the walk.
    for (engine::Node* child : std::vector<engine::Node*>(node->getChildren())) {
        fadeTree<Fade>(child);
        child->runAction(Fade::create(UILayer::FADE_TIME));
    }
}
}  // namespace

UILayer* UILayer::create() {
    return engine::createWithInit<UILayer>();
}

engine::LayerColor* UILayer::addDarkCover(engine::Node* node) {
    if (!node) return nullptr;
    const engine::Size& size = node->getContentSize();
    engine::LayerColor* cover =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, DARK_COVER_ALPHA), size.width, size.height);
    node->addChild(cover);
    return cover;
}

void UILayer::fadeIn(engine::Node* node) {
    fadeTree<engine::FadeIn>(node);
}

void UILayer::fadeOut(engine::Node* node) {
    fadeTree<engine::FadeOut>(node);
}

engine::Node* UILayer::getButtonFrame() {
    return Utils::createScale9("button_frame.png", BUTTON_FRAME_CAPS);
}

engine::Node* UILayer::getButtonDownFrame() {
    return Utils::createScale9("button_down_frame.png", BUTTON_FRAME_CAPS);
}
