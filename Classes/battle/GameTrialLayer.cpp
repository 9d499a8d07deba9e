/*
 * Shows a gun to try or buy and carries out the choice on the battle scene, which it finds as its
 * parent. setTrialGunAndType creates the parts, addChildItems links them, layout places them and
 * showGunValue fills in the ratings; a part that could not be made undoes the build. The action
 * button leads through checkCallback either to equipping the trial gun or to buy, and a refused
 * purchase goes on to openOffer. m_closed shuts the buttons once the scene takes the popup away,
 * and m_offerOpening holds back a second offer while one is popping in.
 */
#include "battle/GameTrialLayer.h"

#include "battle/overlay/OverlayParts.h"
#include "battle/scene/GameScene.h"
#include "data/DiscountManager.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/GunProperty.h"
#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "gun/UIGun.h"
#include "menu/GiftSuperLayer.h"
#include "net/StatisticsManager.h"
#include "net/platform/JniUtils.h"

namespace {
const engine::Color3B TITLE_COLOUR(20, 240, 212);
const engine::Rect GUN_PANEL_CAPS(20.f, 17.f, 10.f, 32.f);
const engine::Rect TEXT_PANEL_CAPS(14.f, 16.f, 5.f, 38.f);
const engine::Size TEXT_PANEL_SIZE(260.f, 150.f);
const float LEVEL_STAR_X[GameTrialLayer::LEVEL_STARS] = {15.f, 45.f, 75.f};
constexpr float TEXT_SCALE = 0.8f;
}  // namespace

// These tables are indexed by m_type, which setTrialGunAndType keeps at 0 or 1.
const char* const GameTrialLayer::TITLE_KEYS[2] = {"text_trial", "text_buy"};
const char* const GameTrialLayer::TEXT_KEYS[2] = {"text_try_gun", "text_buy_gun"};
const char* const GameTrialLayer::BUTTON_KEYS[2] = {"equipment", "text_buy"};

GameTrialLayer* GameTrialLayer::create() {
    return engine::createWithInit<GameTrialLayer>();
}

bool GameTrialLayer::init() {
    if (!UILayer::init()) return false;
    m_offerOpening = false;
    return true;
}

// Limits are tested from the smallest up, so the first that covers the shortfall decides. At rate
// 0 the diamond limits are 300 and 800, so a shortfall of 650 gives 3; the cash limits are 200000
// and 500000, so 600000 gives 0.
int GameTrialLayer::offerTypeFor(bool diamonds, int shortfall, int rate) {
    // Widened because 5000 * r would overflow 32 bits from a rate of about 430000.
    const int64_t s = shortfall;
    const int64_t r = rate;
    if (diamonds) {
        if (s <= 3 * r + 300) return 5;
        if (s <= 8 * (r + 100)) return 3;
        return 1;
    }
    if (s <= 2000 * r + 200000) return 4;
    if (s <= 5000 * r + 500000) return 2;
    return 0;
}

GameScene* GameTrialLayer::scene() const {
    // Null without a parent or under another kind of node; checkCallback and closeCallback then do
    // nothing.
    return dynamic_cast<GameScene*>(getParent());
}

// Out-of-range arguments are replaced by 0 rather than refused: level 7 is stored as 0. Once the
// popup is built, a further call changes the stored values but builds nothing.
void GameTrialLayer::setTrialGunAndType(int gun, int level, int type) {
    m_gun = isGunId(gun) ? gun : 0;
    m_level = level >= 0 && level <= GUN_MAX_LEVEL ? level : 0;
    m_type = type == TYPE_BUY ? TYPE_BUY : TYPE_TRY;
    if (m_gun == 0 || isBuilt()) return;

    m_background = OverlayParts::sprite(this, "Images/ui/mission_accept_bg.png");
    m_closeButton = OverlayParts::closeButton(this, this, menu_selector(GameTrialLayer::closeCallback));
    // Buying has no nail, so a null m_nail is no failure there and later code tests for it.
    if (m_type == TYPE_TRY) m_nail = OverlayParts::sprite(this, "nail.png");
    m_titlePlate = OverlayParts::sprite(this, "title_bg.png");
    m_title = OverlayParts::text(TITLE_KEYS[m_type]);
    if (m_title) m_title->setColor(TITLE_COLOUR);
    m_gunPanel = OverlayParts::panel("mission_desc_bg.png", GUN_PANEL_CAPS, engine::Size(500.f, 170.f));
    m_backdrop = OverlayParts::sprite(this, "Images/ui/gun_selected_bg.png");
    if (m_backdrop) {
        m_backdrop->setScaleX(2.f);
        m_backdrop->setScaleY(1.5f);
    }
    // Level 2 gives two icon_star pictures and one icon_star_grey.
    for (int i = 0; i < LEVEL_STARS; ++i)
        m_levelStars[static_cast<std::size_t>(i)] =
            OverlayParts::sprite(this, i < m_level ? "icon_star.png" : "icon_star_grey.png");

    // The showcase's gun record supplies the name, price and currency here and is the one buy
    // unlocks later.
    m_showcase = OverlayParts::showcase(this, m_gun, 0.55f);
    GunData* record = m_showcase ? m_showcase->getGunData() : nullptr;
    m_name = OverlayParts::label(record ? record->getGunName() : std::string(), 0.6f);
    // Anchored at its right end, a longer name grows to the left, away from the panel's edge; the
    // price below grows to the right of its icon.
    if (m_name) m_name->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    // The price unlockGun charges: diamonds below the gun's unlock level, else cash.
    const bool diamonds = !record || record->isNeedUnlockWithDiamond();
    m_priceIcon = OverlayParts::sprite(this, diamonds ? "gold_01.png" : "cash_01.png");
    if (m_priceIcon) m_priceIcon->setScale(0.7f);
    // Without a record the price reads 0, in diamonds.
    const int price = record ? (diamonds ? record->getUnlockCoin() : record->getUnlockCash()) : 0;
    m_price = OverlayParts::label(Utils::itoa(price), 0.6f);
    if (m_price) {
        m_price->setColor(TITLE_COLOUR);
        m_price->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    }

    m_textPanel = OverlayParts::panel("mission_reward_bg.png", TEXT_PANEL_CAPS, TEXT_PANEL_SIZE);
    m_text = OverlayParts::label("", TEXT_SCALE);
    if (m_text) {
        // The wrap width is measured before scaling: 260 / 0.8 = 325 units, which show as 260.
        m_text->setLineWidth(TEXT_PANEL_SIZE.width / TEXT_SCALE);
        m_text->setAlignment(engine::TextHAlignment::CENTER);
        m_text->setString(OverlayParts::string(TEXT_KEYS[m_type]));
    }
    m_statsPanel = OverlayParts::panel("mission_reward_bg.png", TEXT_PANEL_CAPS, TEXT_PANEL_SIZE);
    engine::Sprite* actionImage = OverlayParts::sprite(this, "btn_recommend_buy.png");
    if (actionImage)
        m_actionButton = ScaleMenuItemSprite::create(actionImage, actionImage, this,
                                                     menu_selector(GameTrialLayer::checkCallback));
    m_actionLabel = OverlayParts::text(BUTTON_KEYS[m_type], 0.8f);
    // On failure some parts may already be attached, so the children are removed, and the null
    // background makes isBuilt false again.
    if (!addChildItems()) {
        removeAllChildrenWithCleanup(true);
        m_background = nullptr;
        return;
    }
    // Runs after the parts are attached, since most positions are taken relative to the parent.
    layout();
    showGunValue();
}

bool GameTrialLayer::addChildItems() {
    // Nothing is attached until the parts are known to exist; the nail is required just for
    // trying.
    if (!m_background || !m_closeButton || (m_type == TYPE_TRY && !m_nail) || !m_titlePlate || !m_title ||
        !m_gunPanel || !m_backdrop || !m_showcase || !m_name || !m_priceIcon || !m_price || !m_textPanel ||
        !m_text || !m_statsPanel || !m_actionButton || !m_actionLabel)
        return false;
    for (engine::Sprite* star : m_levelStars)
        if (!star) return false;
    addChild(m_background);
    m_background->addChild(m_closeButton);
    if (m_nail) m_background->addChild(m_nail);
    m_background->addChild(m_titlePlate);
    m_titlePlate->addChild(m_title);
    m_background->addChild(m_gunPanel);
    m_gunPanel->addChild(m_backdrop);
    m_gunPanel->addChild(m_showcase);
    m_gunPanel->addChild(m_name);
    m_gunPanel->addChild(m_priceIcon);
    m_gunPanel->addChild(m_price);
    for (engine::Sprite* star : m_levelStars)
        m_gunPanel->addChild(star);
    m_background->addChild(m_textPanel);
    m_textPanel->addChild(m_text);
    m_background->addChild(m_statsPanel);
    GunStarRows::Shape shape;
    shape.captionX = 12.f;
    shape.barX = 100.f;
    shape.barWidth = 154.f;
    shape.starStep = 5.f;
    shape.starScaleX = 0.5f;
    // This can fail with parts already attached; the caller then removes them.
    if (!m_rows.build(this, m_statsPanel, shape)) return false;
    m_background->addChild(m_actionButton);
    m_actionButton->addChild(m_actionLabel);
    // Trying has no way out but its button.
    if (m_type == TYPE_TRY) {
        m_closeButton->setVisible(false);
        m_closeButton->setEnabled(false);
    }
    registerMenuItem(m_closeButton);
    registerMenuItem(m_actionButton);
    return true;
}

void GameTrialLayer::layout() {
    LayoutUtil::layoutParentCenter(m_background, 0.f, -30.f);
    LayoutUtil::layoutParentRightTop(m_closeButton, 10.f, 10.f);
    if (m_nail) LayoutUtil::layoutParentRightTop(m_nail, -20.f, -20.f);
    LayoutUtil::layoutParentTop(m_titlePlate, 0.f, 57.f);
    LayoutUtil::layoutParentCenter(m_title, 0.f, 3.f);
    LayoutUtil::layoutParentCenter(m_gunPanel, 0.f, 95.f);
    LayoutUtil::layoutParentCenter(m_backdrop, 0.f, 2.f);
    LayoutUtil::layoutParentCenter(m_showcase);
    LayoutUtil::layoutParentRightTop(m_name, -40.f, -13.f);
    LayoutUtil::layoutParentRightBottom(m_priceIcon, -75.f, 20.f);
    // Placed against the icon, so the icon has to be in position first.
    LayoutUtil::layoutRight(m_price, m_priceIcon, 5.f, 0.f);
    for (int i = 0; i < LEVEL_STARS; ++i)
        LayoutUtil::layoutParentLeftBottom(m_levelStars[static_cast<std::size_t>(i)], LEVEL_STAR_X[i], 15.f);
    LayoutUtil::layoutParentLeft(m_textPanel, 40.f, -95.f);
    LayoutUtil::layoutParentCenter(m_text);
    LayoutUtil::layoutParentRight(m_statsPanel, -45.f, -95.f);
    LayoutUtil::layoutParentRightBottom(m_actionButton, 20.f, -20.f);
    LayoutUtil::layoutParentCenter(m_actionLabel, 0.f, 5.f);
}

void GameTrialLayer::showGunValue() {
    if (!m_gun) return;
    // The ratings of the gun at the level of the gun in hand.
    engine::RefPtr<GunData> record(GunData::create(static_cast<GUN_ID>(m_gun)));
    if (!record) return;
    // The level is set on a separate record, which leaves the showcase's own one as it was.
    record->setLevel(m_level, false);
    m_rows.show(GunStarRows::ratingsOf(*record));
}

void GameTrialLayer::checkCallback(engine::Ref* sender) {
    if (m_closed) return;
    GameScene* battle = scene();
    if (!battle) return;
    // hideTrialLayer may drop the scene's reference while this method still runs.
    engine::RefPtr<GameTrialLayer> keep(this);
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (m_type == TYPE_TRY) {
        battle->equipTrialGun();
        battle->hideTrialLayer();
        return;
    }
    buy(sender);
}

void GameTrialLayer::buy(engine::Ref* sender) {
    GunData* gun = m_showcase ? m_showcase->getGunData() : nullptr;
    if (!gun) return;
    // A false result is treated as a short balance: the offer opens, and nothing is reported or
    // equipped.
    if (!gun->unlockGun()) {
        openOffer(gun, sender);
        return;
    }
    SoundPlayer::play(SND_GUN_UPGRADE, 1, 0);
    // Reported after the unlock, so the balances sent are those left once the price is paid.
    StatisticsManager::getInstance()->onUnlockGun(
        JniUtils::getDeviceID(), GameData::getDataVersion(), Player::getLevel(), Player::getMissionCount(),
        gun->getGunID(), gun->isNeedUnlockWithDiamond(), Player::getCoins(), Player::getDiamonds());
    GameScene* battle = scene();
    if (!battle) return;
    battle->equpTrialGunFormally();
    battle->hideTrialLayer();
}

void GameTrialLayer::openOffer(GunData* gun, engine::Ref* sender) {
    // The pop-in lasts 0.3 s; further refused taps in that time open nothing.
    if (m_offerOpening) return;
    GiftSuperLayer* offer = GiftSuperLayer::create();
    if (!offer) return;
    // Set after the null test, so a failed creation does not block later offers.
    m_offerOpening = true;
    const int rate = DiscountManager::getInstance()->getDiscountRate(DISCOUNT_PACKS);
    const bool diamonds = gun->isNeedUnlockWithDiamond();
    // The shortfall is in the gun's own currency: a price of 900 diamonds against a balance of 250
    // gives 650.
    const int shortfall =
        diamonds ? gun->getUnlockCoin() - Player::getDiamonds() : gun->getUnlockCash() - Player::getCoins();
    // The offer gets this popup and the original sender, so that it can run the purchase again.
    offer->setCurType(offerTypeFor(diamonds, shortfall, rate), this, GiftSuperLayer::GIFT_REQ_GAME_TRIAL,
                      sender);
    offer->setColor(engine::Color3B(0, 0, 0));
    // Transparent during the pop-in; endShowGiftSuperLayerCallback sets the final cover.
    offer->setOpacity(0);
    addChild(offer, Z_OFFER);
    offer->ignoreAnchorPointForPosition(false);
    LayoutUtil::layoutParentCenter(offer);
    offer->setScale(OverlayParts::POP_START_SCALE);
    // Grows past full size to 1.1 in 0.2 s and settles at 1 in 0.1 s; the callback comes last
    // because it lifts the m_offerOpening lock.
    offer->runAction(engine::Sequence::create({
        engine::EaseOut::create(engine::ScaleTo::create(0.2f, 1.1f), 2.f),
        engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.f), 1.5f),
        engine::CallFunc::create([this] { endShowGiftSuperLayerCallback(); }),
    }));
    m_offer.reset(offer);
}

// m_offer keeps its reference after the offer has left this popup, so the parent test tells an
// open offer from a finished one.
GiftSuperLayer* GameTrialLayer::getOffer() const {
    return m_offer && m_offer->getParent() == this ? m_offer.get() : nullptr;
}

void GameTrialLayer::endShowGiftSuperLayerCallback() {
    if (GiftSuperLayer* offer = getOffer()) {
        offer->setColor(engine::Color3B(0, 0, 0));
        offer->setOpacity(OFFER_COVER);
    }
    // Cleared whether or not the offer is still up, as openOffer refuses while it is set.
    m_offerOpening = false;
}

// Reached from the button when buying, since addChildItems disables it for trying.
void GameTrialLayer::closeCallback(engine::Ref*) {
    if (m_closed) return;
    GameScene* battle = scene();
    if (!battle) return;
    engine::RefPtr<GameTrialLayer> keep(this);
    SoundPlayer::play(SND_CLICK, 1, 0);
    battle->unequipTrialGun();
    battle->hideTrialLayer();
}
