/*
 * Runs a prize wheel whose result is settled before the arrow moves. A tap takes the free spin or
 * the diamonds, draws a sector, and works out the turn from the arrow's last stop; the animation's
 * last step then credits the prize and opens the prize popup. m_spinning is set from payment to
 * credit and blocks a further spin and Back. The sector number is the index shared by the angle
 * tables, the board layout and LotteryManager, so their orders must agree. The last stop angle
 * carries over from spin to spin and has to match where the arrow really rests.
 */
#include "menu/LotteryLayer.h"

#include <cstdio>

#include "data/Player.h"
#include "data/WallClock.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/GiftSuperLayer.h"
#include "menu/LotteryRemindLayer.h"
#include "menu/MenuLabel.h"
#include "menu/MenuText.h"

// Entry n has to match the place SECTORS gives sector n: sector 4 lies at the right edge and stops
// at 90, sector 6 at the top and stops at 0, sector 7 at the bottom and stops at 180.
const int LotteryLayer::m_stopAngles[SECTOR_COUNT] = {135, -45, 45, -135, 90, -90, 0, 180};
const int LotteryLayer::m_deltaAngles[SECTOR_COUNT] = {22, 22, 22, 22, 22, 22, 22, 22};

namespace {
const engine::Color3B GO_COLOUR(234, 230, 202);
const engine::Color3B SECTOR_COLOUR(0, 255, 255);
constexpr uint8_t PRIZE_COVER_OPACITY = 102;
constexpr float FADE = 0.3f;
// The cover lies above the board and the buttons, and the popup one step above the cover.
constexpr int Z_PRIZE_COVER = 20;
constexpr int Z_PRIZE = 21;

using Place = void (*)(engine::Node*, float, float);
// How a sector looks and where it sits: `place` is the layout function that picks the edge or
// corner of the board, dx and dy the shift from it.
struct SectorLook {
    const char* icon;
    const char* label;
    Place place;
    float dx, dy;
};
// The row index is the sector number passed to LotteryManager for the prize. The amounts shown are
// texts of their own, so changing a prize there means changing its row here as well.
const SectorLook SECTORS[LotteryLayer::SECTOR_COUNT] = {
    {"icon_aid.png", "lottery_num_1", &LayoutUtil::layoutParentRightBottom, -70.f, 80.f},
    {"icon_grenade.png", "lottery_num_1", &LayoutUtil::layoutParentLeftTop, 60.f, -70.f},
    {"cash_01.png", "lottery_num_1000", &LayoutUtil::layoutParentRightTop, -70.f, -65.f},
    {"cash_01.png", "lottery_num_5000", &LayoutUtil::layoutParentLeftBottom, 60.f, 85.f},
    {"gold_01.png", "lottery_num_10", &LayoutUtil::layoutParentRight, -20.f, 0.f},
    {"gold_01.png", "lottery_num_50", &LayoutUtil::layoutParentLeft, 20.f, 0.f},
    {"gold_01.png", "lottery_num_100", &LayoutUtil::layoutParentTop, 0.f, -45.f},
    {"cash_01.png", "lottery_num_1w", &LayoutUtil::layoutParentBottom, 0.f, 45.f},
};

// An empty sprite of a size, as the wheel's holders are.
engine::Sprite* emptySprite(const engine::Size& size) {
    engine::Sprite* sprite = engine::Sprite::create();
    if (sprite) sprite->setContentSize(size);
    return sprite;
}
}  // namespace

LotteryLayer* LotteryLayer::create() {
    return engine::createWithInit<LotteryLayer>();
}

bool LotteryLayer::init() {
    if (!UILayer::init()) return false;
    // Milliseconds of the wall clock, so a run on a fixed clock draws the same prizes.
    m_random = std::make_unique<Random>(WallClock::now() * 1000);
    if (!addChildItems()) return false;
    // Comes after addChildItems because it shows and hides labels made there.
    refreshFreeVisible();
    return true;
}

engine::Node* LotteryLayer::makeSector(int sector) {
    const SectorLook& look = SECTORS[sector];
    engine::Sprite* cell = emptySprite(engine::Size(100.f, 70.f));
    engine::Sprite* icon = ResourceManager::getInstance()->createSprite(this, look.icon);
    engine::LabelBMFont* label = MenuLabel::create(MenuText::get(look.label), 0.65f, SECTOR_COLOUR);
    if (!cell || !icon || !label) return nullptr;
    cell->addChild(icon);
    LayoutUtil::layoutParentTop(icon);
    cell->addChild(label);
    LayoutUtil::layoutParentBottom(label);
    // The cell joins the board before it is placed, since the layout functions work relative to
    // the parent.
    m_board->addChild(cell);
    look.place(cell, look.dx, look.dy);
    return cell;
}

bool LotteryLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    m_board = resources->createSprite(this, "lottery_background.png");
    engine::Sprite* arrow = resources->createSprite(this, "lottery_arrow.png");
    engine::Sprite* centre = resources->createSprite(this, "lottery_center.png");
    m_goLabel = MenuLabel::create(MenuText::get("lottery_go"), 0.8f, GO_COLOUR);
    m_priceIcon = resources->createSprite(this, "gold_01.png");
    m_priceLabel = MenuLabel::create(Utils::itoa(SPIN_PRICE), 0.7f);
    engine::Sprite* backImage = resources->createSprite(this, "btn_back_normal.png");
    m_arrowHolder = emptySprite(engine::Size());
    if (!m_board || !arrow || !centre || !m_goLabel || !m_priceIcon || !m_priceLabel || !backImage ||
        !m_arrowHolder)
        return false;
    addChild(m_board);
    LayoutUtil::layoutParentCenter(m_board, 0.f, -30.f);
    for (int sector = 0; sector < SECTOR_COUNT; ++sector)
        if (!makeSector(sector)) return false;

    m_board->addChild(m_arrowHolder);
    LayoutUtil::layoutParentCenter(m_arrowHolder);
    m_arrowHolder->addChild(arrow);
    // The arrow sits 93 above the centre of a holder that has no size and lies in the middle of
    // the board. Turning the holder therefore carries the arrow around the board's centre instead
    // of spinning it on the spot.
    LayoutUtil::layoutParentCenter(arrow, 0.f, 93.f);

    const engine::Size& picture = centre->getContentSize();
    // Stretches the picture to 90 by 90 whatever its own size, for example by 0.5 for a width of
    // 180. The test keeps an empty picture from causing a division by zero.
    if (picture.width > 0.f && picture.height > 0.f) {
        centre->setScaleX(90.f / picture.width);
        centre->setScaleY(90.f / picture.height);
    }
    // The wrapper gives the button a size of 90 by 90; the scaled sprite alone would still report
    // the unscaled size of its picture.
    engine::Node* centreImage = engine::Node::create();
    centreImage->setContentSize(engine::Size(90.f, 90.f));
    centreImage->addChild(centre);
    LayoutUtil::layoutParentCenter(centre);
    m_spinButton = ScaleMenuItemSprite::create(centreImage, centreImage, this,
                                               menu_selector(LotteryLayer::spinCallback));
    m_backButton =
        ScaleMenuItemSprite::create(backImage, backImage, this, menu_selector(LotteryLayer::backBtnCallback));
    if (!m_spinButton || !m_backButton) return false;
    m_board->addChild(m_spinButton);
    LayoutUtil::layoutParentCenter(m_spinButton, 4.f, 8.f);
    m_spinButton->addChild(m_goLabel);
    LayoutUtil::layoutParentCenter(m_goLabel, -4.f, -7.f);
    m_priceIcon->setScale(0.6f);
    m_spinButton->addChild(m_priceIcon);
    LayoutUtil::layoutParentCenter(m_priceIcon, -6.f, 0.f);
    m_spinButton->addChild(m_priceLabel);
    LayoutUtil::layoutParentBottom(m_priceLabel, -5.f, 10.f);
    addChild(m_backButton);
    LayoutUtil::layoutParentLeftTop(m_backButton, 40.f, -75.f);
    registerMenuItem(m_spinButton);
    registerMenuItem(m_backButton);

    // One cover for every prize popup of this wheel.
    m_prizeCover = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    if (!m_prizeCover) return false;
    m_prizeCover->setContentSize(getContentSize());
    addChild(m_prizeCover, Z_PRIZE_COVER);
    return true;
}

void LotteryLayer::spinCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (m_spinning) return;
    BackgroundLayer* hub = BackgroundLayer::s_instance;
    // The free spin is used up before diamonds are touched. When changeDiamond refuses the price,
    // the function ends before m_spinning is set, so the wheel stays usable behind the offer.
    if (Player::isFreeSpinUsed()) {
        if (!Player::changeDiamond(-SPIN_PRICE)) {
            openOffer(m_spinButton);
            return;
        }
        if (hub) hub->refreshValue();
    } else {
        Player::useFreeSpin();
    }
    m_spinning = true;
    if (hub) hub->setSlotRunning(true);
    // The free spin may just have been used, so the button changes to the price as soon as the
    // arrow starts.
    refreshFreeVisible();

    const int sector = getRewardIndex();
    // Must run before the sequence is built, because it sets m_lastOvershoot, which the slide back
    // reads.
    const int angle = getStopAngle(sector);
    // The turns take 1 + 3 + 1.5 + 0.5 = 6 seconds. From a last stop of 0 to sector 4 with an
    // overshoot of 10, angle is 100 and the total is 720 + 4320 + 460 - 10 = 5490, which is 15
    // full turns and 90. The extra 360 keeps the slowing turn clockwise: the lowest angle is -135
    // - 22 - 180 = -337, which still leaves 23.
    m_arrowHolder->runAction(engine::Sequence::create({
        engine::CallFunc::create([] { SoundPlayer::play(SND_LOTTERY, 1, 0); }),
        engine::EaseIn::create(engine::RotateBy::create(1.f, 720.f), 2.f),
        engine::RotateBy::create(3.f, 4320.f),
        engine::EaseOut::create(engine::RotateBy::create(1.5f, static_cast<float>(angle + 360)), 2.f),
        engine::RotateBy::create(0.5f, static_cast<float>(-m_lastOvershoot)),
        engine::CallFunc::create([this, sector] { addReward(sector); }),
    }));
}

void LotteryLayer::openOffer(engine::Ref* button) {
    // The flag is set from the creation of an offer to the end of its 0.3 second opening, so quick
    // taps on the button do not stack several offers.
    if (m_offerOpening) return;
    BackgroundLayer* hub = BackgroundLayer::s_instance;
    GiftSuperLayer* offer = hub ? GiftSuperLayer::create() : nullptr;
    if (!offer) return;
    m_offerOpening = true;
    offer->setCurType(OFFER_TYPE, this, GiftSuperLayer::GIFT_REQ_LOTTERY, button);
    hub->addChild(offer, OFFER_Z);
    LayoutUtil::layoutParentCenter(offer, 0.f, 30.f);
    offer->setScale(0.01f);
    // The wheel's offer keeps its cover transparent.
    offer->runAction(engine::Sequence::create({
        engine::EaseOut::create(engine::ScaleTo::create(0.2f, 1.1f), 2.f),
        engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.f), 1.5f),
        engine::CallFunc::create([this] { m_offerOpening = false; }),
    }));
}

void LotteryLayer::backBtnCallback(engine::Ref*) {
    onKeyBackClicked();
}

// Returns true during a spin as well, but then without a click or a call to the hub. The prize is
// credited by the last step of the arrow's sequence, which would not be reached if the wheel were
// removed midway.
bool LotteryLayer::onKeyBackClicked() {
    if (!m_spinning) {
        SoundPlayer::play(SND_CLICK, 1, 0);
        if (BackgroundLayer* hub = BackgroundLayer::s_instance) hub->backButtonClicked();
    }
    return true;
}

void LotteryLayer::refreshFreeVisible() {
    const bool used = Player::isFreeSpinUsed();
    m_goLabel->setVisible(!used);
    m_priceIcon->setVisible(used);
    m_priceLabel->setVisible(used);
}

// A running total over the sectors: a negative n gives 0, and an n past the last sector gives the
// sum of all eight weights.
int LotteryLayer::getRewardProbability(int n) const {
    int sum = 0;
    for (int sector = 0; sector <= n && sector < SECTOR_COUNT; ++sector)
        sum += LotteryManager::getLotteryProbabilitiy(sector);
    return sum;
}

int LotteryLayer::getRewardIndex() {
    return LotteryManager::drawSector(*m_random);
}

int LotteryLayer::getStopAngle(int sector) {
    const int a = m_stopAngles[sector];
    const int b = m_lastStopAngle;
    // Stores the exact stop without the overshoot, because the slide back removes the overshoot
    // before the next spin starts.
    m_lastStopAngle = a;
    // The overshoot does not draw from m_random, so it leaves the sequence of prizes for a given
    // seed unchanged.
    const float uniform = static_cast<float>(Utils::nextRandom()) / 2147483648.0f;
    // Maps 0..1 to -1..1 and then to the sector's range: 0.75 gives 0.5 * 22 = 11, and 0.1 gives
    // -17.6, which the cast below cuts to -17.
    const float overshoot = (uniform * 2.f - 1.f) * static_cast<float>(m_deltaAngles[sector]);
    m_lastOvershoot = static_cast<int>(overshoot);
    return a + m_lastOvershoot - b;
}

// Called by the last step of the spin. The reward type selects both the balance to credit and the
// kind of popup; the hub's figures are refreshed after the credit so that they include it.
void LotteryLayer::addReward(int sector) {
    const int amount = LotteryManager::getLotteryReward(sector);
    int kind = LotteryRemindLayer::KIND_CASH;
    switch (LotteryManager::getLotteryRewardType(sector)) {
        case LotteryManager::REWARD_AID:
            Player::addAid(amount);
            kind = LotteryRemindLayer::KIND_AID;
            break;
        case LotteryManager::REWARD_GRENADE:
            Player::addGrenade(amount);
            kind = LotteryRemindLayer::KIND_GRENADE;
            break;
        case LotteryManager::REWARD_CASH:
            Player::changeCoin(amount, true);
            kind = LotteryRemindLayer::KIND_CASH;
            break;
        case LotteryManager::REWARD_DIAMOND:
            Player::changeDiamond(amount);
            kind = LotteryRemindLayer::KIND_DIAMOND;
            break;
    }
    BackgroundLayer* hub = BackgroundLayer::s_instance;
    if (hub) hub->refreshValue();
    // Cleared before the popup opens, so the next spin and Back are accepted again while the prize
    // is on show.
    m_spinning = false;
    if (hub) hub->setSlotRunning(false);
    showRemind(kind, sector);
}

void LotteryLayer::showRemind(int kind, int sector) {
    // Both plays in one call: a second play inside the sound's 1 ms gap would be lost.
    SoundPlayer::play(SND_ADD_MONEY, 2, 0);
    // A fade from the previous popup may still be running on the shared cover; left alone, it
    // would work against the new one.
    m_prizeCover->stopAllActions();
    m_prizeCover->setOpacity(0);
    m_prizeCover->runAction(engine::FadeTo::create(FADE, PRIZE_COVER_OPACITY));
    // Another spin can end while the last prize is still on show. Removing that popup first leaves
    // one node under the tag, the one hideRemind will find.
    removeChildByTag(REMIND_TAG);
    LotteryRemindLayer* remind = LotteryRemindLayer::create();
    if (!remind) return;
    remind->setContent(kind, sector);
    addChild(remind, Z_PRIZE, REMIND_TAG);
    LayoutUtil::layoutParentCenter(remind, 0.f, 10.f);
    remind->runAction(
        engine::Sequence::create({engine::EaseOut::create(engine::ScaleTo::create(0.2f, 1.1f), 2.f),
                                  engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.f), 1.5f)}));
}

void LotteryLayer::hideRemind() {
    SoundPlayer::cancel(SND_ADD_MONEY);
    m_prizeCover->stopAllActions();
    // Fades from whatever opacity the cover has reached, so closing the popup during its fade-in
    // causes no jump.
    m_prizeCover->runAction(engine::FadeTo::create(FADE, 0));
    removeChildByTag(REMIND_TAG, true);
}
