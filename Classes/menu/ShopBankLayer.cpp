/*
 * Fills the rows of the currency pack list, adds a free-diamonds button to the title bar and
 * passes purchases on to IAPManager. A tap on a row or on its buy button ends in buy, which asks
 * the store for the pack and shows the buttons pressed if an answer is awaited. update then polls
 * IAPManager, so the buttons come back once the wait is over, whatever its outcome.
 * m_buttonsPressed remembers the state last shown, and fillRow reads it so that rows made during a
 * wait match the others.
 */
#include "menu/ShopBankLayer.h"

#include <cstdio>
#include <vector>

#include "data/DiscountManager.h"
#include "data/IAPData.h"
#include "data/LocalizedText.h"
#include "data/Player.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/ui/MenuItem.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/MenuWidgets.h"
#include "net/IAPManager.h"

namespace {
const engine::Rect WALL_CAPS(20.f, 17.f, 30.f, 10.f);

// Packs 0 to 3 use the cash pictures and later packs the gold ones, both numbered from 01: pack 3
// gives cash_04.png, pack 4 gives gold_01.png.
std::string iconFrame(int pack) {
    char name[32];
    if (pack < 4)
        std::snprintf(name, sizeof name, "cash_%02d.png", pack + 1);
    else
        std::snprintf(name, sizeof name, "gold_%02d.png", pack - 3);
    return name;
}

// The first number in the file name is the bonus rate and the second the animation frame, so frame
// 0 gives discount_h_100_0.png. Changing BONUS_RATE therefore also needs pictures under the new
// number.
std::string badgeFrame(int frame) {
    char name[96];
    std::snprintf(name, sizeof name, ShopBankLayer::BADGE_FRAME, ShopBankLayer::BONUS_RATE, frame);
    return name;
}
}  // namespace

ShopBankLayer* ShopBankLayer::create() {
    return engine::createWithInit<ShopBankLayer>();
}

bool ShopBankLayer::init() {
    // The badge's pictures are held by the tab, once, for the rows made while it lives.
    ResourceManager* resources = ResourceManager::getInstance();
    for (int frame = 0; frame < BADGE_FRAME_COUNT; ++frame)
        resources->createFrame(this, badgeFrame(frame));
    // Set before initTab, so that any row filled from then on already sees whether a purchase is
    // pending, for example when the tab is opened while the store has not answered yet.
    m_buttonsPressed = IAPManager::getInstance()->isWaitingForStore();
    if (!initTab("text_bank", ROW_HEIGHT)) return false;
    engine::Node* image = MenuWidgets::scale9("btn_samll_bg_green.png", WALL_CAPS, 162.f, 43.f);
    engine::LabelBMFont* text = MenuWidgets::label(LocalizedText::get("free_diamonds"), 0.7f);
    m_freeDiamonds = MenuWidgets::button(image, this, menu_selector(ShopBankLayer::freeDiamondsCallback));
    if (!m_freeDiamonds || !text) return false;
    m_freeDiamonds->addChild(text);
    LayoutUtil::layoutParentCenter(text, -3.f, 3.f);
    getTitleBar()->addChild(m_freeDiamonds);
    LayoutUtil::layoutParentRight(m_freeDiamonds, -20.f, 0.f);
    registerMenuItem(m_freeDiamonds);
    scheduleUpdate();
    return true;
}

// Row and pack numbers are the same here, so no conversion is needed. If the icon or the count
// cannot be made, the line stays empty, because nothing is added before that check.
void ShopBankLayer::fillRow(engine::Node* line, int row) {
    const int pack = row;
    ResourceManager* resources = ResourceManager::getInstance();
    const int amount = IAPData::ITEM_COUNTS[pack];
    engine::Sprite* icon = resources->createSprite(iconFrame(pack));
    engine::LabelBMFont* count = MenuWidgets::label("x " + Utils::itoa(amount), 0.8f, VALUE_COLOUR);
    if (!icon || !count) return;
    line->addChild(icon);
    LayoutUtil::layoutParentLeftBottom(icon, 10.f, 15.f);
    line->addChild(count);
    if (DiscountManager::getInstance()->isSpecialOfferOn()) {
        count->setScale(0.6f);
        LayoutUtil::layoutParentLeftBottom(count, 100.f, 15.f);
        std::vector<engine::SpriteFrame*> frames;
        for (int frame = 0; frame < BADGE_FRAME_COUNT; ++frame)
            frames.push_back(resources->createFrame(badgeFrame(frame)));
        // Seven frames of 0.2 s make one round of the badge last 1.4 s. The badge sprite starts
        // from frame 0, and without that frame it is left out while the rest of the row is still
        // built.
        engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, BADGE_FRAME_TIME);
        engine::Sprite* badge = frames[0] ? engine::Sprite::createWithSpriteFrame(frames[0]) : nullptr;
        if (badge && animation) {
            animation->setRestoreOriginalFrame(true);
            line->addChild(badge);
            LayoutUtil::layoutParentLeftBottom(badge, 146.f, 55.f);
            badge->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
        }
        if (engine::LabelBMFont* bonus =
                MenuWidgets::label("+" + Utils::itoa(amount * BONUS_RATE / 100), 0.7f)) {
            line->addChild(bonus);
            LayoutUtil::layoutParentLeftBottom(bonus, 225.f, 35.f);
        }
    } else {
        LayoutUtil::layoutParentLeftBottom(count, 100.f, 27.f);
        const char* mark = pack == 2 || pack == 5   ? "most_popular.png"
                           : pack == 3 || pack == 7 ? "best_value.png"
                                                    : nullptr;
        if (engine::Sprite* sprite = mark ? resources->createSprite(mark) : nullptr) {
            sprite->setScale(1.3f);
            line->addChild(sprite);
            LayoutUtil::layoutParentLeftBottom(sprite, 220.f, 13.f);
        }
    }
    if (!Player::isPaid()) {
        if (engine::Sprite* adFree = resources->createSprite("ADFree.png")) {
            line->addChild(adFree);
            LayoutUtil::layoutParentLeftBottom(adFree, 356.f, 23.f);
        }
    }
    const double price = IAPData::ITEM_DEFAULT_PRICES[pack];
    engine::LabelBMFont* priceText = MenuWidgets::label(LocalizedText::format("bank_price", price), 0.65f);
    if (engine::Node* box = priceBox(170.f, priceText, 25.f, pack)) {
        line->addChild(box, 0, PRICE_BOX_TAG);
        LayoutUtil::layoutParentLeftBottom(box, 410.f, 20.f);
    }
    // showButtonsPressed reaches only the rows it finds when it runs, so a row built during a wait
    // has to take the pressed scale here.
    if (m_buttonsPressed) {
        if (engine::MenuItem* button = buyButtonOf(line))
            button->setScale(ScaleMenuItemSprite::PRESSED_SCALE);
    }
}

void ShopBankLayer::rowTouched(int row) {
    buy(row);
}

void ShopBankLayer::buyCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button) buy(button->getTag());
}

// Both kinds of tap meet here. The range check comes first because the index may come from a
// sender's tag; the click sounds even when a pending purchase makes the tap do nothing.
void ShopBankLayer::buy(int pack) {
    if (pack < 0 || pack >= IAPData::ITEM_COUNT) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    IAPManager* store = IAPManager::getInstance();
    // One store dialog at a time: the answer to the first one frees the rows.
    if (store->isWaitingForStore()) return;
    store->buyByItemIdx(pack);
    // Asks the store again instead of assuming a wait: if the request ended at once or never
    // started, the buttons stay at normal scale.
    showButtonsPressed(store->isWaitingForStore());
}

void ShopBankLayer::update(float) {
    const bool waiting = IAPManager::getInstance()->isWaitingForStore();
    // Runs each frame but touches the buttons only when the waiting state differs from the one
    // last shown.
    if (waiting != m_buttonsPressed) showButtonsPressed(waiting);
}

void ShopBankLayer::showButtonsPressed(bool pressed) {
    m_buttonsPressed = pressed;
    // A row for which no button is returned is skipped; fillRow gives it the right scale when it
    // is built.
    for (int row = 0; row < ROW_COUNT; ++row)
        if (engine::MenuItem* button = getRowBuyButton(row))
            button->setScale(pressed ? ScaleMenuItemSprite::PRESSED_SCALE : 1.f);
}

void ShopBankLayer::freeDiamondsCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    IAPManager::getInstance()->showOffers();
}

void ShopBankLayer::displayCoins() {
    engine::TableView* list = getList();
    if (!list) return;
    // The offset is read before the reload and set after it, so a scroll position changed by the
    // reload does not stick. Only y is replaced; x keeps its old value. The jump is not animated.
    engine::Vec2 offset = list->getContentOffset();
    offset.y = COINS_OFFSET_Y;
    list->reloadData();
    list->setContentOffset(offset, false);
}

void ShopBankLayer::refreshItems() {
    reloadRows();
}

void ShopBankLayer::disableTableView() {
    disableListTouch();
}

void ShopBankLayer::enableTableView() {
    enableListTouchNow();
}
