/*
 * Offers the recommended gun in a popup with its picture, name, price and star ratings. init()
 * takes the gun's index from Player, builds the showcase and reads the name and price from the
 * showcase's gun data. After addChildItems() and layout(), showGunValue() fills the rating rows
 * that addChildItems() built. Both buttons lead to the menu scene, the buy button at once and the
 * close button after an animation, and m_leaving keeps them from starting a second exit.
 */
#include "battle/overlay/GameRecommendLayer.h"

#include "battle/overlay/OverlayParts.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "gun/UIGun.h"
#include "menu/UIScene.h"

namespace {
const char* TAG = "GameRecommendLayer";
const engine::Color3B TITLE_COLOUR(20, 240, 212);
const engine::Rect GUN_PANEL_CAPS(20.f, 17.f, 10.f, 32.f);
const engine::Rect STATS_PANEL_CAPS(14.f, 16.f, 5.f, 38.f);
}  // namespace

GameRecommendLayer* GameRecommendLayer::create() {
    return engine::createWithInit<GameRecommendLayer>();
}

bool GameRecommendLayer::init() {
    if (!UILayer::init()) return false;
    m_background = OverlayParts::sprite(this, "Images/ui/mission_accept_bg.png");
    m_closeButton = OverlayParts::closeButton(this, this, menu_selector(GameRecommendLayer::closeCallback));
    m_titlePlate = OverlayParts::sprite(this, "title_bg.png");
    m_title = OverlayParts::text("recommend_title");
    if (m_title) m_title->setColor(TITLE_COLOUR);

    m_gun = Player::getRecommendGunIndex();
    m_showcase = OverlayParts::showcase(this, m_gun, 0.55f);
    // Without gun data the name is empty and the price 0; a missing showcase makes addChildItems()
    // fail.
    GunData* gun = m_showcase ? m_showcase->getGunData() : nullptr;
    m_name = OverlayParts::label(gun ? gun->getGunName() : std::string(), 0.6f);
    // Anchored at the right edge, so a longer name grows to the left, away from the panel's
    // border.
    if (m_name) m_name->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    m_priceIcon = OverlayParts::sprite(this, "gold_01.png");
    if (m_priceIcon) m_priceIcon->setScale(0.7f);
    m_price = OverlayParts::label(Utils::itoa(gun ? gun->getUnlockCoin() : 0), 0.6f);
    if (m_price) m_price->setColor(TITLE_COLOUR);
    m_gunPanel = OverlayParts::panel("mission_desc_bg.png", GUN_PANEL_CAPS, engine::Size(500.f, 170.f));
    m_backdrop = OverlayParts::sprite(this, "Images/ui/gun_selected_bg.png");
    if (m_backdrop) {
        m_backdrop->setScaleX(2.f);
        m_backdrop->setScaleY(1.5f);
    }
    m_statsPanel = OverlayParts::panel("mission_reward_bg.png", STATS_PANEL_CAPS, engine::Size(470.f, 150.f));

    engine::Sprite* buyImage = OverlayParts::sprite(this, "btn_recommend_buy.png");
    if (buyImage)
        m_buyButton = ScaleMenuItemSprite::create(buyImage, buyImage, this,
                                                  menu_selector(GameRecommendLayer::checkCallback));
    m_buyLabel = OverlayParts::text("text_buy", 0.8f);
    if (!addChildItems()) return false;
    layout();
    showGunValue();
    return true;
}

// The widgets are checked before the first addChild(), and layout() relies on that. The backdrop
// goes into the gun panel before the showcase so that the gun is drawn over it.
bool GameRecommendLayer::addChildItems() {
    if (!m_background || !m_closeButton || !m_titlePlate || !m_title || !m_showcase || !m_name ||
        !m_priceIcon || !m_price || !m_gunPanel || !m_backdrop || !m_statsPanel || !m_buyButton ||
        !m_buyLabel)
        return false;
    addChild(m_background);
    m_background->addChild(m_gunPanel);
    m_background->addChild(m_statsPanel);
    m_background->addChild(m_closeButton);
    m_background->addChild(m_buyButton);
    m_background->addChild(m_titlePlate);
    m_titlePlate->addChild(m_title);
    m_gunPanel->addChild(m_backdrop);
    m_gunPanel->addChild(m_name);
    m_gunPanel->addChild(m_showcase);
    m_gunPanel->addChild(m_priceIcon);
    m_gunPanel->addChild(m_price);
    m_buyButton->addChild(m_buyLabel);
    // The rows sit in the stats panel, 470 wide: bars begin at 135 and end at 135 + 304 = 439, and
    // captions have the 108 points from 27 to 135.
    GunStarRows::Shape shape;
    shape.captionX = 27.f;
    shape.barX = 135.f;
    shape.barWidth = 304.f;
    shape.starStep = 10.f;
    if (!m_rows.build(this, m_statsPanel, shape)) return false;
    registerMenuItem(m_closeButton);
    registerMenuItem(m_buyButton);
    return true;
}

void GameRecommendLayer::layout() {
    LayoutUtil::layoutParentCenter(m_background);
    LayoutUtil::layoutParentRightTop(m_closeButton, 10.f, 10.f);
    LayoutUtil::layoutParentTop(m_titlePlate, 0.f, 57.f);
    LayoutUtil::layoutParentCenter(m_title, 0.f, 3.f);
    LayoutUtil::layoutParentCenter(m_gunPanel, 0.f, 115.f);
    LayoutUtil::layoutParentCenter(m_backdrop, 0.f, 2.f);
    LayoutUtil::layoutParentRightTop(m_name, -40.f, -13.f);
    LayoutUtil::layoutParentCenter(m_showcase);
    LayoutUtil::layoutParentRightBottom(m_priceIcon, -75.f, 20.f);
    LayoutUtil::layoutParentRightBottom(m_price, -30.f, 25.f);
    LayoutUtil::layoutParentCenter(m_statsPanel, 0.f, -55.f);
    LayoutUtil::layoutParentBottom(m_buyButton, 0.f, 20.f);
    LayoutUtil::layoutParentCenter(m_buyLabel);
}

// Has to follow the building of the rows. Without gun data they are left as build() made them.
void GameRecommendLayer::showGunValue() {
    if (m_showcase && m_showcase->getGunData())
        m_rows.show(GunStarRows::baseRatingsOf(*m_showcase->getGunData()));
}

// Nothing is charged here; the press leads to the menu, created with 4 for gun 5. m_leaving is set
// once that menu exists, so a failed creation leaves both buttons usable.
void GameRecommendLayer::checkCallback(engine::Ref*) {
    if (m_leaving) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    // The hub opens the weapon panel on the recommended gun.
    if (UIScene* menu = UIScene::createUI(m_gun - 1)) {
        m_leaving = true;
        engine::Director::getInstance()->replaceScene(menu);
    }
}

void GameRecommendLayer::closeCallback(engine::Ref*) {
    if (m_leaving) return;
    // Set before the animation starts, so neither button acts while it runs. The lambda keeps a
    // plain pointer to this layer, so the layer has to live until popOut() calls it.
    m_leaving = true;
    SoundPlayer::play(SND_CLICK, 1, 0);
    OverlayParts::popOut(this, [this] { showUI(); });
}

void GameRecommendLayer::showUI() {
    engine::log(TAG, "*** UIScene::createUI() from GameRecommendLayer");
    // The panel is hidden before the menu is made, so it is not drawn again should a frame pass
    // before the scene changes.
    if (m_background) m_background->setVisible(false);
    if (UIScene* menu = UIScene::createUI(-2)) engine::Director::getInstance()->replaceScene(menu);
}
