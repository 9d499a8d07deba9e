/*
 * Builds the bar with the shop button, level, cash and diamonds, and keeps its amounts and sale
 * signs current. init creates the nodes, then places them, then sets the sale state, each step
 * needing the one before. refreshValue rereads the balances and rechecks the sale, while update
 * runs the countdown on every frame of an offer. The buttons act through the hub, which is found
 * as the bar's parent, so a bar without that parent only clicks.
 */
#include "menu/TopLayer.h"

#include <cstdio>

#include "data/DiscountManager.h"
#include "data/Player.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuText.h"

namespace {
const engine::Color3B VALUE_COLOUR(1, 254, 225);
const engine::Color3B SALE_COLOUR(255, 229, 38);
const engine::Rect LEVEL_CAPS(13.f, 10.f, 4.f, 22.f);
const engine::Rect MONEY_CAPS(15.f, 10.f, 20.f, 22.f);

// Returns null if the font label can't be made; addChildItems tests all its parts together, so the
// helpers pass failure on.
engine::LabelBMFont* label(const std::string& text, float scale) {
    engine::LabelBMFont* made = engine::LabelBMFont::create(text, FontConstant::BMFONT_VURUVA_2014);
    if (made) made->setScale(scale);
    return made;
}

engine::Node* box(const char* frame, const engine::Rect& caps, float width, float height) {
    engine::Node* made = Utils::createScale9(frame, caps);
    if (made) made->setContentSize(engine::Size(width, height));
    return made;
}
}  // namespace

TopLayer* TopLayer::create() {
    return engine::createWithInit<TopLayer>();
}

bool TopLayer::init() {
    if (!UILayer::init()) return false;
    // The hub stretches the bar to the screen's width (LayoutUtil::fitScreen).
    setContentSize(engine::Size(Screen::DESIGN_WIDTH, UI_TOP_HEIGHT));
    if (!addChildItems()) return false;
    layout();
    // Needs the shop and banner buttons, so it can't run before addChildItems.
    checkDiscountVisible();
    scheduleUpdate();
    return true;
}

engine::MenuItem* TopLayer::makeButton(const char* frame, float width, float height,
                                       engine::SEL_MenuHandler handler) {
    // The node carries the touch size, whatever the picture's own size. Without a frame name it is
    // an empty area, to be filled later or laid over other artwork.
    engine::Node* image = engine::Node::create();
    image->setContentSize(engine::Size(width, height));
    if (frame) {
        engine::Sprite* sprite = ResourceManager::getInstance()->createSprite(this, frame);
        if (!sprite) return nullptr;
        image->addChild(sprite);
        LayoutUtil::layoutParentCenter(sprite);
    }
    // Both states share one image, so no separate pressed picture is needed.
    return ScaleMenuItemSprite::create(image, image, this, handler);
}

bool TopLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    m_background = resources->createSprite(this, "toplayer_bg.png");
    m_shopButton = makeButton("btn_shop_normal.png", 110.f, 65.f, menu_selector(TopLayer::shopCallback));
    m_shopLabel = label(MenuText::get("text_shop"), 0.8f);
    m_levelBox = box("level_bg.png", LEVEL_CAPS, 115.f, 42.f);
    m_levelLabel = label(MenuText::format("level", Player::getLevel()), 0.7f);
    m_cashBox = box("money_bg.png", MONEY_CAPS, 180.f, 42.f);
    m_cashLabel = label(Utils::itoa(Player::getCoins()), 0.7f);
    m_cashAddButton = makeButton(nullptr, 100.f, 70.f, menu_selector(TopLayer::bankCallback));
    m_diamondBox = box("money_bg.png", MONEY_CAPS, 165.f, 42.f);
    m_diamondLabel = label(Utils::itoa(Player::getDiamonds()), 0.7f);
    m_diamondAddButton = makeButton(nullptr, 100.f, 70.f, menu_selector(TopLayer::bankCallback));
    m_bannerButton = makeButton(nullptr, 210.f, 32.f, menu_selector(TopLayer::bankCallback));
    m_saleBanner = resources->createSprite(this, "sale_banner.png");
    m_saleLabel = label(MenuText::get("sale_text"), 0.8f);
    m_countdownLabel = label("", 0.8f);
    // Everything is tested before the tree is put together, so the attaching code below can use
    // each pointer freely.
    if (!m_background || !m_shopButton || !m_shopLabel || !m_levelBox || !m_levelLabel || !m_cashBox ||
        !m_cashLabel || !m_cashAddButton || !m_diamondBox || !m_diamondLabel || !m_diamondAddButton ||
        !m_bannerButton || !m_saleBanner || !m_saleLabel || !m_countdownLabel)
        return false;

    // The add buttons show the currency's coin with a "+" at its corner.
    const struct {
        engine::MenuItem* button;
        const char* coin;
    } adds[] = {{m_cashAddButton, "cash_01.png"}, {m_diamondAddButton, "gold_01.png"}};
    for (const auto& add : adds) {
        engine::Sprite* coin = resources->createSprite(this, add.coin);
        engine::Sprite* plus = resources->createSprite(this, "btn_add.png");
        if (!coin || !plus) return false;
        // The cast holds because makeButton returns a ScaleMenuItemSprite, though as a plain
        // MenuItem. The coin goes into its image node, which was made empty.
        engine::Node* image = static_cast<engine::MenuItemSprite*>(add.button)->getNormalImage();
        image->addChild(coin);
        LayoutUtil::layoutParentCenter(coin);
        plus->setScale(0.9f);
        // The plus is a child of the coin, so its corner offset is measured from the coin and not
        // from the larger touch area.
        coin->addChild(plus);
        LayoutUtil::layoutParentRightBottom(plus, 3.f, -3.f);
    }

    m_levelLabel->setColor(VALUE_COLOUR);
    m_cashLabel->setColor(VALUE_COLOUR);
    m_diamondLabel->setColor(VALUE_COLOUR);
    m_saleLabel->setColor(SALE_COLOUR);

    // All other parts hang below the background, so this one scale shrinks the whole bar, and the
    // sizes and offsets below it are in unscaled units.
    m_background->setScale(0.9f);
    addChild(m_background);
    m_background->addChild(m_shopButton);
    m_shopButton->addChild(m_shopLabel);
    m_background->addChild(m_levelBox);
    m_levelBox->addChild(m_levelLabel);
    m_background->addChild(m_cashBox);
    m_cashBox->addChild(m_cashLabel);
    m_cashBox->addChild(m_cashAddButton);
    m_background->addChild(m_diamondBox);
    m_diamondBox->addChild(m_diamondLabel);
    m_diamondBox->addChild(m_diamondAddButton);
    m_shopButton->addChild(m_bannerButton);
    // The banner's picture and both its texts are below the button, so showing or hiding the
    // button takes them along.
    m_bannerButton->addChild(m_saleBanner);
    m_saleBanner->addChild(m_saleLabel);
    m_saleBanner->addChild(m_countdownLabel);

    registerMenuItem(m_shopButton);
    registerMenuItem(m_cashAddButton);
    registerMenuItem(m_diamondAddButton);
    registerMenuItem(m_bannerButton);
    return true;
}

// Positions are worked out from each node's parent, so the tree must be complete before this runs.
void TopLayer::layout() {
    LayoutUtil::layoutParentRightTop(m_background, -20.f, 10.f);
    LayoutUtil::layoutParentLeftTop(m_shopButton, -130.f, -15.f);
    LayoutUtil::layoutParentCenter(m_shopLabel, 0.f, 10.f);
    LayoutUtil::layoutParentRightTop(m_levelBox, -35.f, -20.f);
    LayoutUtil::layoutParentCenter(m_levelLabel);
    LayoutUtil::layoutParentLeftTop(m_cashBox, 35.f, -20.f);
    LayoutUtil::layoutParentCenter(m_cashLabel, -5.f, 2.f);
    // The button's centre lies at 90 + 80 = 170 of the box's 180 units; being 100 wide, its touch
    // area covers the box's right end and reaches 40 units beyond it.
    LayoutUtil::layoutParentCenter(m_cashAddButton, 80.f, 0.f);
    LayoutUtil::layoutParentLeftTop(m_diamondBox, 268.f, -20.f);
    LayoutUtil::layoutParentCenter(m_diamondLabel, -5.f, 2.f);
    LayoutUtil::layoutParentCenter(m_diamondAddButton, 80.f, 0.f);
    LayoutUtil::layoutParentBottom(m_bannerButton, 0.f, -20.f);
    LayoutUtil::layoutParentCenter(m_saleBanner, 0.f, -10.f);
    LayoutUtil::layoutParentLeft(m_saleLabel, 20.f, 0.f);
    LayoutUtil::layoutParentRight(m_countdownLabel, -30.f, 0.f);
}

bool TopLayer::onTouchBegan(engine::Touch* touch) {
    // Touches outside the bar never reach its buttons, and a touch inside that hits no button
    // isn't claimed unless the dispatcher says so.
    return containsTouch(touch) && getMenuDispatcher().onTouchBegan(touch);
}

void TopLayer::refreshValue() {
    // The cap applies to the text only; the player's balance is not changed.
    m_cashLabel->setString(Utils::itoa(std::min(Player::getCoins(), CASH_SHOWN_MAX)));
    m_diamondLabel->setString(Utils::itoa(std::min(Player::getDiamonds(), DIAMONDS_SHOWN_MAX)));
    checkDiscountVisible();
}

engine::Action* TopLayer::badgeAnimation() {
    // The animation is built on first use and held in the member, so later calls return the same
    // action without loading the frames again.
    if (!m_badgeAnimation) {
        std::vector<engine::SpriteFrame*> frames;
        char name[96];
        for (int i = 0; i < BADGE_FRAME_COUNT; ++i) {
            // The frame name is made from the sale rate and the running number, which starts at 0.
            std::snprintf(name, sizeof name, BADGE_FRAME, SALE_RATE, i);
            frames.push_back(ResourceManager::getInstance()->createFrame(this, name));
        }
        engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, BADGE_FRAME_TIME);
        m_badgeAnimation = engine::RepeatForever::create(engine::Animate::create(animation));
    }
    return m_badgeAnimation.get();
}

void TopLayer::checkDiscountVisible() {
    DiscountManager* discounts = DiscountManager::getInstance();
    const int rate = discounts->getDiscountRate(DISCOUNT_PACKS);
    const bool on = discounts->isSpecialOfferOn();
    if (on) {
        // A new rate drops the old badge and clears the started flag, so the code below begins
        // afresh.
        if (rate != s_preDiscountValue) {
            s_preDiscountValue = rate;
            if (m_saleBadge) m_saleBadge->removeFromParent();
            m_saleBadge = nullptr;
            m_badgeStarted = false;
        }
        // Only this rate has badge frames; an offer at another rate shows the banner alone.
        if (rate == SALE_RATE) {
            // Tested apart from the rate change, so a bar that has no badge yet gets one even if
            // the rate equals the stored one.
            if (!m_saleBadge) {
                m_saleBadge = engine::Sprite::create();
                m_shopButton->addChild(m_saleBadge);
                LayoutUtil::layoutParentLeft(m_saleBadge, 30.f, 20.f);
            }
            // This runs on every refresh during a sale; the flag keeps the endless action from
            // being started again on the same sprite.
            if (!m_badgeStarted) {
                m_saleBadge->runAction(badgeAnimation());
                m_badgeStarted = true;
            }
            m_saleBadge->setVisible(true);
        }
    } else if (m_saleBadge) {
        // Hidden rather than removed, so the same sprite can be shown again at the next sale.
        m_saleBadge->setVisible(false);
    }
    m_bannerButton->setVisible(on);
}

void TopLayer::update(float) {
    DiscountManager* discounts = DiscountManager::getInstance();
    if (!discounts->isSpecialOfferOn()) {
        // A banner still showing after the offer has ended is hidden by one check; later frames
        // then return without it.
        if (m_bannerButton->isVisible()) checkDiscountVisible();
        return;
    }
    m_countdownLabel->setString(discounts->getSpecialOfferLeftTime());
    // The countdown's width changes with its digits, so it is placed again to keep the right
    // margin of 30.
    LayoutUtil::layoutParentRight(m_countdownLabel, -30.f, 0.f);
    BackgroundLayer* owner = hub();
    // During an offer this overrides what checkDiscountVisible set: the banner shows only while
    // the hub reports its background as on, and never without a hub.
    m_bannerButton->setVisible(owner && owner->isBackgroundOn());
}

BackgroundLayer* TopLayer::hub() const {
    // Gives null when there is no parent or it is another kind of node, so callers test the
    // result. Unlike StandInPanel's hub, it doesn't fall back on the live instance.
    return dynamic_cast<BackgroundLayer*>(getParent());
}

void TopLayer::shopCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (BackgroundLayer* owner = hub()) owner->switchToShop(true, true);
}

// Shared by both add buttons and the sale banner; the sender makes no difference, as all three
// lead to the bank.
void TopLayer::bankCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (BackgroundLayer* owner = hub()) owner->switchToShopBank(true);
}
