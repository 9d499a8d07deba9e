/*
 * Settles a finished mission and shows the result. init() records the win or failure, credit()
 * turns the mission's numbers into m_plan and pays it, and the labels and the statistics then read
 * the same plan. A timer moves the experience bar through m_bar, which also remembers whether a
 * level was gained. A touch first completes the bar and the next one calls leave(), which goes to
 * the level reward, the gun recommendation or the hub. m_left marks that the layer is done, so
 * later touches do nothing.
 */
#include "battle/overlay/MissionComplete.h"

#include <cstdio>
#include <initializer_list>

#include "battle/BaseMission.h"
#include "battle/Shooter.h"
#include "battle/overlay/OverlayParts.h"
#include "battle/scene/GameScene.h"
#include "data/Buffer.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "menu/UIScene.h"
#include "net/StatisticsManager.h"
#include "net/platform/JniUtils.h"

namespace {
const char* TAG = "MissionComplete";
const engine::Color3B TITLE_COLOUR(1, 254, 225);
const engine::Color3B BONUS_COLOUR(140, 201, 82);
const engine::Rect CONTENT_RECT(0.f, 0.f, 63.f, 292.f);
const engine::Rect CONTENT_CAPS(20.f, 20.f, 20.f, 250.f);
const engine::Rect LINE_CAPS(10.f, 3.f, 28.f, 3.f);
const engine::Rect BAR_BACKGROUND_CAPS(5.f, 6.f, 12.f, 12.f);
const engine::Rect BAR_CAPS(4.f, 4.f, 5.f, 10.f);
const float LINE_Y[MissionComplete::ROWS] = {-90.f, -160.f, -230.f, -300.f};
// Row 0 has no key because its caption is formatted with the player's level.
const char* const CAPTION_KEYS[MissionComplete::ROWS] = {nullptr, "mission_kills", "mission_headshots",
                                                         "mission_rewards"};

// The badge is required at every VIP level, so level 0 needs its picture "vip_0.png" too.
std::string vipBadge(int vipLevel) {
    char name[24];
    std::snprintf(name, sizeof name, "vip_%d.png", vipLevel);
    return name;
}
}  // namespace

// init() takes the scene, so the two steps are written out here. A failed layer is released at
// once, and a good one is handed to the autorelease pool for its parent to retain.
MissionComplete* MissionComplete::create(GameScene* scene) {
    auto* layer = new MissionComplete();
    if (!layer->init(scene)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MissionComplete::~MissionComplete() = default;

// Returns the code for the hub: -2 for a player who came out hurt, -1 otherwise or after quitting.
// Up to difficulty 1, any lost health or any aid or grenade used counts as hurt. Above that,
// health must have fallen to two thirds or less: of 90, 60 gives 180 <= 180 and so -2, while 61
// gives 183 and so -1.
int MissionComplete::exitCode(bool quit, int difficulty, bool fullHp, bool usedAidOrGrenade, float hp,
                              float totalHp) {
    if (quit) return -1;
    const bool hurt = difficulty <= 1 ? !fullHp || usedAidOrGrenade : hp * 3.f <= totalHp * 2.f;
    return hurt ? -2 : -1;
}

bool MissionComplete::init(GameScene* scene) {
    if (!Layer::init()) return false;
    m_scene = scene;
    BaseMission* mission = GameData::getCurrentMission();
    // Without a current mission the result counts as a failure.
    m_won = mission && mission->isMissionCompleted();
    // The failure mark lets the next result recommend a gun; a win clears it.
    if (m_won)
        Player::clearFailedCount();
    else
        Player::addFailedCount();

    m_dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, DIM), getContentSize().width,
                                       getContentSize().height);
    m_vipLevel = Player::getVipLevel();
    m_background = OverlayParts::sprite(this, "Images/ui/mission_accept_bg.png");
    m_titlePlate = OverlayParts::sprite(this, "title_bg.png");
    m_title = OverlayParts::text(m_won ? "mission_success" : "mission_failed");
    if (m_title) m_title->setColor(TITLE_COLOUR);

    m_content = OverlayParts::picturePanel(this, "Images/ui/profile_content_bg.png", CONTENT_RECT,
                                           CONTENT_CAPS, engine::Size(520.f, 400.f));
    for (int row = 0; row < ROWS; ++row) {
        m_lines[row] = OverlayParts::panel("profile_line.png", LINE_CAPS, engine::Size(500.f, 9.f));
        // Read before credit() runs, so the caption starts with the old level. showNewLevel()
        // replaces it when the bar passes the level or is completed.
        m_captions[row] = row == 0 ? OverlayParts::label(OverlayParts::format("level", Player::getLevel()))
                                   : OverlayParts::text(CAPTION_KEYS[row]);
    }
    m_barBackground =
        OverlayParts::panel("profile_progress_bg.png", BAR_BACKGROUND_CAPS, engine::Size(EXP_LENGTH, 20.f));
    m_barNode =
        OverlayParts::panel("profile_progress.png", BAR_CAPS, engine::Size(MIN_BAR_WIDTH, BAR_HEIGHT));

    // Has to stand here: it draws on the bar made above, and it fills m_plan, which the payments
    // and labels below read.
    credit();

    const int kills = mission ? mission->getTotalKill() : 0;
    const int headShots = mission ? mission->getHeadShots() : 0;
    m_killsValue = OverlayParts::label(Utils::itoa(kills));
    m_headShotsValue = OverlayParts::label(Utils::itoa(headShots));
    Player::addKills(kills);
    Player::addFatalHits(mission ? mission->getFatalShots() : 0);
    Player::addHeadShots(headShots);

    // The earnings: the cash buff's repeat, then the VIP shares.
    if (m_plan.cashBuffCredit > 0) Player::changeCoin(m_plan.cashBuffCredit, true);
    // The bonuses are paid apart from the mission's reward and get their own "+" labels beside the
    // amounts shown.
    if (m_plan.cashBonus > 0) Player::changeCoin(m_plan.cashBonus, true);
    if (m_plan.diamondBonus > 0) Player::changeDiamond(m_plan.diamondBonus);
    m_cashValue = OverlayParts::label(Utils::itoa(m_plan.shownCash), 0.8f);
    m_cashBonus = OverlayParts::label("+" + Utils::itoa(m_plan.cashBonus), 0.5f);
    m_diamondValue = OverlayParts::label(Utils::itoa(m_plan.shownDiamonds), 0.8f);
    m_diamondBonus = OverlayParts::label("+" + Utils::itoa(m_plan.diamondBonus), 0.5f);
    if (m_cashBonus) m_cashBonus->setColor(BONUS_COLOUR);
    if (m_diamondBonus) m_diamondBonus->setColor(BONUS_COLOUR);
    m_cashIcon = OverlayParts::sprite(this, "cash_01.png");
    m_diamondIcon = OverlayParts::sprite(this, "gold_01.png");
    m_vipBadge = OverlayParts::sprite(this, vipBadge(m_vipLevel));
    if (m_vipBadge) m_vipBadge->setScale(0.8f);

    m_continueHint = OverlayParts::text("mission_continue", 0.7f);
    OverlayParts::blink(m_continueHint);

    if (!addChildItems()) return false;
    layout();
    // Comes after all the credits, so the balances, the level and the plan's totals that it sends
    // are the final ones.
    reportStatistics();
    // Outside a VS battle the summary is not sent.
    if (m_scene) m_scene->sendCmd();
    return true;
}

// Collects the mission's numbers, lets the plan work out the amounts, and pays the experience and
// the reward for a win. The bar needs values from both before and after the payment, so the order
// of the reads matters. The cash buff and VIP amounts in the plan are left to init().
void MissionComplete::credit() {
    BaseMission* mission = GameData::getCurrentMission();
    MissionNumbers numbers;
    numbers.won = m_won;
    // Without a mission the numbers keep their defaults, apart from those set outside this block.
    if (mission) {
        numbers.missionExp = mission->getMissionExp();
        numbers.killExp = mission->getKillExp();
        numbers.cashReward = mission->getCashReward();
        numbers.coinReward = mission->getCoinReward();
        numbers.killReward = mission->getKillReward();
        numbers.headShotReward = mission->getHeadShotReward();
    }
    numbers.vipLevel = m_vipLevel;
    numbers.fullHp = GameData::isFullHP();
    numbers.cashBuff = GameData::isBufferEquiped(BUF_CASH);
    numbers.expBuff = GameData::isBufferEquiped(BUF_EXP);
    m_plan = MissionCreditPlan::plan(numbers);

    // The bar from the values before any credit; it ignores the VIP factor.
    const float need = static_cast<float>(Player::getLevelExp());
    // Example: 50 of 200 points starts the bar at a quarter of EXP_LENGTH. A gain of 100 puts the
    // target at three quarters; a gain of 200 puts it at one and a quarter, past the end of the
    // bar.
    const float exp = static_cast<float>(Player::getExp());
    const float start = exp / need * EXP_LENGTH;
    const float target = (exp + static_cast<float>(m_plan.expGain)) / need * EXP_LENGTH;
    // Taken before the loop, because changeExp() may raise the level.
    m_levelBefore = Player::getLevel();
    for (int i = 0; i < m_plan.expCredits; ++i)
        Player::changeExp(m_plan.expCredit);
    // A failed mission pays neither of these, but it can still earn experience, which is credited
    // above.
    if (m_won) {
        Player::changeCoin(m_plan.cashReward, true);
        Player::changeDiamond(m_plan.diamondReward);
    }
    const bool levelledUp = Player::getLevel() > m_levelBefore;
    // Read again after the credits, so both numbers belong to the level reached: 30 of 300 points
    // gives a tenth of EXP_LENGTH. The bar needs this as its end point when a level was gained.
    const float newLevelShare =
        static_cast<float>(Player::getExp()) / static_cast<float>(Player::getLevelExp()) * EXP_LENGTH;
    m_bar.start(start, target, levelledUp, newLevelShare);
    drawBar(start);
    // A bar narrower than this stays hidden until updateExp() or a touch shows it.
    if (m_barNode) m_barNode->setVisible(start >= MIN_SHOWN_WIDTH);
    // A failure without experience has nothing to animate, so no timer is started.
    if (m_won || m_plan.expGain > 0)
        schedule(schedule_selector(MissionComplete::updateExp), EXP_STEP_INTERVAL, engine::REPEAT_FOREVER,
                 MIN_DELAY_TIME);
    else
        m_bar.stop();
}

// The arguments go by position, so their order must match the receiver's. A missing gun is sent as
// -1 for both id and level, while a missing mission or scene gives zeros.
void MissionComplete::reportStatistics() {
    BaseMission* mission = GameData::getCurrentMission();
    GunData* one = GameData::getSelectedGunOne();
    GunData* two = GameData::getSelectedGunTwo();
    StatisticsManager::getInstance()->onMissionComplete(
        JniUtils::getDeviceID(), GameData::getDataVersion(), Player::getLevel(), Player::getMissionCount(),
        mission ? mission->getMissionLevel() : 0, mission ? mission->getMissionType() : 0,
        mission ? mission->getMissionDifficulty() : 0, one ? one->getGunID() : -1, one ? one->getLevel() : -1,
        two ? two->getGunID() : -1, two ? two->getLevel() : -1, Player::getEquipBuffIndex(0),
        Player::getEquipBuffIndex(1), Player::getEquipBuffIndex(2), Player::getEquipBuffIndex(3),
        Player::getEquipBuffIndex(4), m_won, mission ? mission->getTotalKill() : 0,
        mission ? mission->getHeadShots() : 0, m_plan.shownCash, m_plan.shownDiamonds,
        m_scene ? m_scene->getGranadeUsedCount() : 0, m_scene ? m_scene->getAidUsedCount() : 0,
        Player::getGrenadeCount(), Player::getAidCount(), m_scene ? m_scene->getReviveCount() : 0,
        Player::getCoins(), Player::getDiamonds(), Player::isPaid(), Player::getPaidCash(),
        Player::getPaidDiamond());
}

// Checks all the pieces first, so layout() and the later code can rely on them.
bool MissionComplete::addChildItems() {
    if (!m_dim || !m_background || !m_titlePlate || !m_title || !m_content || !m_barBackground ||
        !m_barNode || !m_killsValue || !m_headShotsValue || !m_cashValue || !m_cashBonus || !m_diamondValue ||
        !m_diamondBonus || !m_cashIcon || !m_diamondIcon || !m_vipBadge || !m_continueHint)
        return false;
    for (int row = 0; row < ROWS; ++row)
        if (!m_lines[row] || !m_captions[row]) return false;
    addChild(m_dim);
    addChild(m_background);
    m_background->addChild(m_titlePlate);
    m_titlePlate->addChild(m_title);
    m_background->addChild(m_content);
    for (int row = 0; row < ROWS; ++row) {
        m_content->addChild(m_lines[row]);
        // Captions and values are children of their line, so moving a line in layout() moves its
        // whole row.
        m_lines[row]->addChild(m_captions[row]);
    }
    m_lines[0]->addChild(m_barBackground);
    m_barBackground->addChild(m_barNode);
    m_lines[1]->addChild(m_killsValue);
    m_lines[2]->addChild(m_headShotsValue);
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             m_vipBadge, m_diamondBonus, m_diamondValue, m_diamondIcon, m_cashBonus, m_cashValue, m_cashIcon})
        m_lines[3]->addChild(node);
    m_content->addChild(m_continueHint);
    return true;
}

void MissionComplete::layout() {
    m_dim->setPosition(0.f, 0.f);
    LayoutUtil::layoutParentCenter(m_background, 0.f, -30.f);
    LayoutUtil::layoutParentTop(m_titlePlate, 0.f, 57.f);
    LayoutUtil::layoutParentCenter(m_title, 0.f, 3.f);
    LayoutUtil::layoutParentCenter(m_content, -3.f, -10.f);
    for (int row = 0; row < ROWS; ++row) {
        LayoutUtil::layoutParentLeftTop(m_lines[row], 14.f, LINE_Y[row]);
        LayoutUtil::layoutParentLeftBottom(m_captions[row], 15.f, 20.f);
    }
    LayoutUtil::layoutParentRightBottom(m_barBackground, -10.f, 20.f);
    drawBar(m_bar.getWidth());
    LayoutUtil::layoutParentRightBottom(m_killsValue, -20.f, 20.f);
    LayoutUtil::layoutParentRightBottom(m_headShotsValue, -20.f, 20.f);
    // Follows the caption's measured width: a caption 100 wide puts the badge at 120, so a longer
    // translation pushes it to the right.
    LayoutUtil::layoutParentLeftBottom(m_vipBadge, m_captions[3]->boundingBox().size.width + 20.f, 16.f);
    // The rest of the row is built from right to left, each piece placed against the one before
    // it. A longer number therefore pushes its neighbours to the left, and the order of these
    // calls must stay.
    LayoutUtil::layoutParentRightBottom(m_diamondBonus, -20.f, 16.f);
    LayoutUtil::layoutLeft(m_diamondValue, m_diamondBonus, -5.f, 5.f);
    LayoutUtil::layoutLeft(m_diamondIcon, m_diamondValue, 0.f, 5.f);
    LayoutUtil::layoutLeft(m_cashBonus, m_diamondIcon, -5.f, -10.f);
    LayoutUtil::layoutLeft(m_cashValue, m_cashBonus, -5.f, 5.f);
    LayoutUtil::layoutLeft(m_cashIcon, m_cashValue, 0.f, 5.f);
    LayoutUtil::layoutParentBottom(m_continueHint, 0.f, 40.f);
}

void MissionComplete::drawBar(float width) {
    // credit() draws before addChildItems() has checked the pieces, so either may still be null
    // here.
    if (!m_barNode || !m_barBackground) return;
    ResultBar::draw(m_barNode, width, MIN_BAR_WIDTH, BAR_HEIGHT, 0.f,
                    m_barBackground->getContentSize().height * 0.5f);
}

// The player already has the new level since credit(); only the caption was waiting for the bar.
void MissionComplete::showNewLevel() {
    if (m_captions[0]) m_captions[0]->setString(OverlayParts::format("level", Player::getLevel()));
}

void MissionComplete::updateExp(float) {
    SoundPlayer::play(SND_EXP_PROGRESS, 1, 0);
    // A wrapped step means that the bar has reached the end of the old level. The caption changes,
    // the bar is drawn empty, and the next tick fills it towards the new level's share.
    if (m_bar.step() == ResultBar::Step::WRAPPED) {
        showNewLevel();
        if (m_barNode) m_barNode->setVisible(true);
        drawBar(0.f);
        return;
    }
    if (m_barNode) m_barNode->setVisible(true);
    drawBar(m_bar.getWidth());
    // The timer repeats forever, so it has to be removed once the bar has arrived.
    if (m_bar.isDone()) unschedule(schedule_selector(MissionComplete::updateExp));
}

void MissionComplete::onTouchEnded(engine::Touch* touch) {
    Layer::onTouchEnded(touch);
    if (m_left) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    // The first touch during the animation only completes it, so the player sees the final state
    // before leaving. The caption is set here too, because the step that wraps the bar may not
    // have come yet.
    if (!m_bar.isDone()) {
        m_bar.finish();
        if (m_bar.isLevelledUp()) showNewLevel();
        if (m_barNode) m_barNode->setVisible(true);
        drawBar(m_bar.getWidth());
        unschedule(schedule_selector(MissionComplete::updateExp));
        return;
    }
    leave();
}

// m_left is set first, so no further touch is handled. The scene may hold the last reference, and
// the local one keeps the layer alive until both removals are over.
void MissionComplete::removeForPopup() {
    m_left = true;
    engine::RefPtr<MissionComplete> keep(this);
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
}

// The level reward comes first and is shown even after quitting. Next comes the recommendation,
// then the hub; at most one of them is opened.
void MissionComplete::leave() {
    if (m_bar.isLevelledUp()) {
        setVisible(false);
        engine::log(TAG, "*** showRewardLayer");
        if (m_scene) m_scene->showRewardLayer();
        removeForPopup();
        return;
    }
    const bool quit = GameData::isExit();
    // The recommendation needs a mission that wasn't quit, the player's own go-ahead, a gun to
    // offer (-1 means none) and no trial gun taken for real.
    if (!quit && Player::isOkayToShowRecommendation() && Player::getRecommendGunIndex() != -1 &&
        !(m_scene && m_scene->isTrialTakenForReal())) {
        setVisible(false);
        engine::log(TAG, "*** showRecommendLayer");
        if (m_scene) m_scene->showRecommendLayer();
        removeForPopup();
        return;
    }
    BaseMission* mission = GameData::getCurrentMission();
    Shooter* shooter = GameData::getShooter();
    if (!quit) engine::log(TAG, "*** UIScene::createUI()");
    // A missing shooter counts as 0 of 0 health, which gives -2 above difficulty 1 unless the
    // mission was quit.
    const int code = exitCode(quit, mission ? mission->getMissionDifficulty() : 0, GameData::isFullHP(),
                              Player::isUsedAidOrGrenade(), shooter ? shooter->getHp() : 0.f,
                              shooter ? shooter->getTotalHp() : 0.f);
    if (UIScene* menu = UIScene::createUI(code)) {
        // Set only when the hub was created; otherwise the layer stays and another touch tries
        // again.
        m_left = true;
        engine::Director::getInstance()->replaceScene(menu);
    }
}
