/*
 * Runs a battle popup that trades diamonds for a pack and puts one item to use straight away.
 * Creating it with a scene picks the offer and calls updateCategory, which dresses the button and
 * may start a store purchase; a tap then goes through onBuy, which charges, stocks up and tells
 * the scene. A paid tap, an outside touch and the Back key end in back, which takes the layer down
 * once and decides from the game state whether the battle goes on.
 */
#include "battle/GameBuyLayer.h"

#include "battle/ZombieDriver.h"
#include "battle/overlay/OverlayParts.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/LayoutUtil.h"
#include "frame/Utils.h"
#include "net/IAPManager.h"

const char* const GameBuyLayer::AID_ITEM_ID = "2002";
const char* const GameBuyLayer::GRENADE_ITEM_ID = "1002";

GameBuyLayer* GameBuyLayer::create() {
    return engine::createWithInit<GameBuyLayer>();
}

GameBuyLayer* GameBuyLayer::create(GameScene* scene, int category) {
    GameBuyLayer* layer = create();
    if (!layer) return nullptr;
    layer->m_scene = scene;
    // Values other than 1 become 0, so price() and the label tests, which compare with 0 and 1,
    // agree on the offer.
    layer->m_category = category == 1 ? 1 : 0;
    layer->updateCategory();
    return layer;
}

bool GameBuyLayer::init() {
    if (!initWithColor(engine::Color4B(75, 75, 75, DIM))) return false;
    // Without its pictures (each missing one is logged) the popup still sells, it shows nothing.
    buildButton();
    return true;
}

void GameBuyLayer::buildButton() {
    engine::Sprite* container = engine::Sprite::create();
    engine::Sprite* normal = OverlayParts::sprite(this, "game_buy.png");
    engine::Sprite* pressed = OverlayParts::sprite(this, "game_buy.png");
    engine::Sprite* icon = OverlayParts::sprite(this, "icon_grenade.png");
    engine::Sprite* diamond = OverlayParts::sprite(this, "gold_01.png");
    engine::MenuItemSprite* button =
        normal && pressed
            ? engine::MenuItemSprite::create(normal, pressed, this, menu_selector(GameBuyLayer::onBuy))
            : nullptr;
    engine::LabelBMFont* aidCount = OverlayParts::label(Utils::itoa(PACK_AMOUNT), 0.67f);
    engine::LabelBMFont* grenadeCount = OverlayParts::label(Utils::itoa(PACK_AMOUNT), 0.67f);
    engine::LabelBMFont* aidPrice = OverlayParts::label("x" + Utils::itoa(AID_PRICE), 0.5f);
    engine::LabelBMFont* grenadePrice = OverlayParts::label("x" + Utils::itoa(GRENADE_PRICE), 0.5f);
    // Members are set after this test, so a non-null m_button guarantees its four labels too;
    // updateCategory counts on that.
    if (!container || !icon || !diamond || !button || !aidCount || !grenadeCount || !aidPrice ||
        !grenadePrice)
        return;
    m_button = button;
    m_aidCount = aidCount;
    m_grenadeCount = grenadeCount;
    m_aidPrice = aidPrice;
    m_grenadePrice = grenadePrice;

    container->setContentSize(engine::Size(187.f, 187.f));
    container->setTag(CONTAINER_TAG);
    addChild(container);
    LayoutUtil::layoutParentRightTop(container, -150.f, -160.f);
    m_button->setScale(1.2f);
    m_button->setTag(BUTTON_TAG);
    container->addChild(m_button);
    LayoutUtil::layoutParentCenter(m_button);
    icon->setTag(ICON_TAG);
    icon->setScale(1.2f);
    m_button->addChild(icon);
    LayoutUtil::layoutParentLeft(icon, 48.f, 35.f);
    diamond->setScale(0.5f);
    m_button->addChild(diamond);
    LayoutUtil::layoutParentLeftBottom(diamond, 38.f, 40.f);
    // Both counts share one spot, as both prices do below; updateCategory leaves one of each pair
    // visible.
    for (engine::LabelBMFont* count : {m_aidCount, m_grenadeCount}) {
        m_button->addChild(count);
        LayoutUtil::layoutParentLeftTop(count, 48.f, -35.f);
    }
    for (engine::LabelBMFont* price : {m_aidPrice, m_grenadePrice}) {
        m_button->addChild(price);
        LayoutUtil::layoutParentLeftBottom(price, 68.f, 36.f);
    }
    registerMenuItem(m_button);
}

// The balance check at the end runs even without a button: 120 diamonds start the store purchase
// for aid at 160 but not for grenades at 100.
void GameBuyLayer::updateCategory() {
    if (m_button) {
        m_aidCount->setVisible(m_category == 0);
        m_aidPrice->setVisible(m_category == 0);
        m_grenadeCount->setVisible(m_category == 1);
        m_grenadePrice->setVisible(m_category == 1);
        // The old icon goes first, so a missing picture leaves the button without an icon rather
        // than with the wrong one.
        if (engine::Node* old = m_button->getChildByTag(ICON_TAG)) m_button->removeChild(old, true);
        if (engine::Sprite* icon =
                OverlayParts::sprite(this, m_category == 0 ? "icon_aid.png" : "icon_grenade.png")) {
            icon->setTag(ICON_TAG);
            icon->setScale(1.2f);
            m_button->addChild(icon);
            LayoutUtil::layoutParentLeft(icon, 48.f, 35.f);
        }
    }
    // The store sells the diamonds at once; the popup stays for the next tap.
    if (Player::getDiamonds() < price()) IAPManager::getInstance()->buyByItemIdx(FALLBACK_PACK);
}

void GameBuyLayer::changeCategory(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    m_category = node->getTag() == 1 ? 1 : 0;
    updateCategory();
}

void GameBuyLayer::onBuy(engine::Ref*) {
    if (m_closed) return;
    // back removes the layer from its parent, which may hold the last other reference; this one
    // lasts until the method returns.
    engine::RefPtr<GameBuyLayer> keep(this);
    // The charge comes first, so a refused one gives out nothing. The popup stays open then, and a
    // later call tries again.
    if (!Player::changeDiamond(-price())) {
        IAPManager::getInstance()->buyByItemIdx(FALLBACK_PACK);
        return;
    }
    if (m_category == 0) {
        // The pack is in stock before onBtnAid runs, since that call uses one of it.
        Player::addAid(PACK_AMOUNT);
        if (m_scene) {
            m_scene->updateAidCount();
            m_scene->addBoughtItem(AID_ITEM_ID);
            m_scene->onBtnAid(this);
        }
    } else {
        Player::addGrenade(PACK_AMOUNT);
        if (m_scene) {
            m_scene->updateGrenadeCount();
            m_scene->addBoughtItem(GRENADE_ITEM_ID);
            m_scene->onGrenade(this);
        }
    }
    // Closing comes after the scene calls, so a paused battle is set running once the item has
    // been handled.
    back(this);
}

void GameBuyLayer::back(engine::Ref*) {
    if (m_closed) return;
    // Set before the removal, so a second call arriving during or after it returns at once.
    m_closed = true;
    engine::RefPtr<GameBuyLayer> keep(this);
    removeFromParentAndCleanup(true);
    // Under this popup a VS battle runs on, and may have ended: then it stays ended.
    const GameState state = GameData::getGameState();
    if (state == GAME_STATE_WON || state == GAME_STATE_OVER) return;
    // States other than paused are left as they are, but the driver is resumed for them too.
    if (state == GAME_STATE_PAUSED) GameData::setGameState(GAME_STATE_RUNNING);
    if (ZombieDriver* driver = GameData::getZombieDriver()) driver->resume();
}

bool GameBuyLayer::onTouchBegan(engine::Touch* touch) {
    if (!Layer::onTouchBegan(touch)) return false;
    if (m_button) {
        const engine::Size& size = m_button->getContentSize();
        const engine::Vec2 local = m_button->convertTouchToNodeSpace(touch);
        // The point is in the button's own coordinates, so the unscaled content size is the right
        // bound despite the 1.2 scale. Without a button, a touch anywhere closes the popup.
        if (engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(local)) return true;
    }
    // Outside the button: the popup closes and the touch goes on to the layers below.
    back(nullptr);
    return false;
}

bool GameBuyLayer::onKeyBackClicked() {
    back(nullptr);
    return true;
}
