/*
 * Shows one offer poster and turns taps on it into calls to the hub. init() picks the picture,
 * works out the close area once in layer coordinates and then books the offer as shown;
 * onTouchEnded() compares the touch point with that area first and with the poster second.
 */
#include "menu/DiscountLayer.h"

#include "data/DiscountManager.h"
#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "menu/BackgroundLayer.h"

DiscountLayer* DiscountLayer::create(bool kind, bool special) {
    return engine::createWithInit<DiscountLayer>(kind, special);
}

bool DiscountLayer::init(bool kind, bool special) {
    if (!UILayer::init()) return false;
    m_kind = kind;
    DiscountManager* discounts = DiscountManager::getInstance();
    const std::string picture = special ? std::string("special_post.png") : discounts->getPic(kind ? 0 : 1);
    m_poster = picture.empty() ? nullptr : ResourceManager::getInstance()->createSprite(this, picture);
    if (!m_poster) return false;
    addChild(m_poster);
    LayoutUtil::layoutParentCenter(m_poster);

    const Screen* screen = Screen::getCurrentScreen();
    const float width = screen ? screen->getScaledDesignedWidth() : Screen::DESIGN_WIDTH;
    const float height = screen ? screen->getScaledDesignedHeight() : Screen::DESIGN_HEIGHT;
    const engine::Size& poster = m_poster->getContentSize();
    // The poster is centred, so its top-right corner is half the screen plus half the poster. With
    // that corner at (700, 600) the close area runs from x 630 to 700 and from y 495 to 560.
    const float right = width / 2.f + poster.width / 2.f;
    const float top = height / 2.f + poster.height / 2.f;
    m_closeRect =
        engine::Rect(right - CLOSE_WIDTH, top - CLOSE_BOTTOM, CLOSE_WIDTH, CLOSE_BOTTOM - CLOSE_TOP);

    // Reached only with a poster in place, so an offer whose picture failed is not marked.
    if (kind) {
        if (special) discounts->setSpecialShown();
        discounts->setDiscountShown(0);
    } else {
        discounts->setDiscountShown(1);
    }
    return true;
}

void DiscountLayer::onTouchEnded(engine::Touch* touch) {
    UILayer::onTouchEnded(touch);
    BackgroundLayer* hub = BackgroundLayer::s_instance;
    if (!hub) return;
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    if (m_closeRect.containsPoint(point))
        hub->hideDiscountLayer();
    else if (m_poster->boundingBox().containsPoint(point))
        hub->hideDiscountLayerOnClick(m_kind);
}
