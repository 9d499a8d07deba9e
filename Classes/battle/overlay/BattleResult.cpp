/*
 * Settles a finished VS battle and shows the result. init() builds the widgets, has credit()
 * decide the outcome and pay the player, then fills the reward labels from the plan that credit()
 * left, so those steps cannot swap places. addChildItems() checks and parents the widgets,
 * layout() places them by parent and outcome, and the scene is told to send its command.
 * Afterwards the scheduled updateExp() and the taps share m_bar, whose end opens the way to the
 * menu.
 */
#include "battle/overlay/BattleResult.h"

#include <cstdio>
#include <initializer_list>

#include "battle/BaseMission.h"
#include "battle/overlay/OverlayParts.h"
#include "battle/scene/GameScene.h"
#include "data/Buffer.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "menu/UIScene.h"
#include "vs/BattleMission.h"
#include "vs/ReportDriver.h"

namespace {
const engine::Color3B TIME_COLOUR(0, 255, 225);
const engine::Color3B BONUS_COLOUR(0, 255, 225);
const engine::Rect OWN_PLATE_CAPS(100.f, 33.f, 14.f, 29.f);
const engine::Rect OPPONENT_PLATE_CAPS(14.f, 33.f, 14.f, 29.f);
const engine::Size PLATE_SIZE(237.f, 71.f);
const engine::Rect CONTENT_RECT(0.f, 0.f, 63.f, 292.f);
const engine::Rect CONTENT_CAPS(20.f, 20.f, 20.f, 250.f);
const engine::Rect FRAME_CAPS(2.f, 4.f, 32.f, 4.f);
const engine::Rect BAR_CAPS(2.f, 2.f, 15.f, 13.f);
constexpr float BACKGROUND_SCALE = 0.8552098f;
constexpr float VALUE_SCALE = 0.7142857f;
constexpr float NAME_SIZE = 24.f;
// Rank experience that fills the bar once: 50 of it gives 50 / 100 * 322 = 161 points of width.
constexpr float RANK_EXP_PER_RANK = 100.f;

std::string vipBadge(int vipLevel) {
    char name[24];
    std::snprintf(name, sizeof name, "vip_%d.png", vipLevel);
    return name;
}
}  // namespace

// The layer is handed out autoreleased. When init() fails, the reference from new is released here
// and the caller gets null.
BattleResult* BattleResult::create(GameScene* scene) {
    auto* layer = new BattleResult();
    if (!layer->init(scene)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Minutes are not wrapped into hours: 125 gives "02:05" and 3600 gives "60:00". A negative time
// reads as "00:00".
std::string BattleResult::timeText(long seconds) {
    if (seconds < 0) seconds = 0;
    char text[24];
    std::snprintf(text, sizeof text, "%02ld:%02ld", seconds / 60, seconds % 60);
    return text;
}

bool BattleResult::init(GameScene* scene) {
    if (!Layer::init()) return false;
    m_scene = scene;
    m_dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, DIM), getContentSize().width,
                                       getContentSize().height);
    m_background = OverlayParts::sprite(this, "Images/ui/profile_bg.png");
    if (m_background) m_background->setScale(BACKGROUND_SCALE);
    m_ownPlate = OverlayParts::panel("battle_result_name_bg.png", OWN_PLATE_CAPS, PLATE_SIZE);
    m_opponentPlate = OverlayParts::panel("battle_result_name_bg_2.png", OPPONENT_PLATE_CAPS, PLATE_SIZE);
    for (engine::Scale9Sprite* plate : {m_ownPlate, m_opponentPlate})
        if (plate) plate->setScale(PLATE_SCALE);

    // Either source may be missing. Without a BattleMission the own time counts as 0, and without
    // a replay the opponent's does, with an empty name and "00:00" shown.
    ReportDriver* replay = GameScene::getReportDriver();
    auto* mission = dynamic_cast<BattleMission*>(GameData::getCurrentMission());
    const long ownTime = mission ? mission->getBattleTime() : 0;
    const long opponentTime = replay ? replay->getBasicInfo().battleTime : 0;
    m_ownName = engine::LabelTTF::create(Player::getPlayerName(), FontConstant::DEFAULT_TTFONT, NAME_SIZE);
    m_opponentName = engine::LabelTTF::create(replay ? replay->getBasicInfo().getName() : std::string(),
                                              FontConstant::DEFAULT_TTFONT, NAME_SIZE);
    m_ownTime = OverlayParts::label(timeText(ownTime), 0.6f);
    // While the replay still runs, its final time stays hidden on screen, yet credit() below
    // already compares against it.
    const bool replayOver = !replay || replay->isReportOver();
    m_opponentTime = OverlayParts::label(replayOver ? timeText(opponentTime) : UNKNOWN_TIME, 0.6f);
    for (engine::LabelBMFont* time : {m_ownTime, m_opponentTime})
        if (time) time->setColor(TIME_COLOUR);
    m_versusMark = OverlayParts::text("vs");
    m_winnerMark = OverlayParts::sprite(this, "win.png");
    OverlayParts::blink(m_winnerMark);

    m_content = OverlayParts::picturePanel(this, "Images/ui/profile_content_bg.png", CONTENT_RECT,
                                           CONTENT_CAPS, engine::Size(520.f, 155.f));
    if (m_content) m_content->setScale(PLATE_SCALE);
    // Made before credit() adds the experience, so it names the rank held going in; updateExp() or
    // a tap replaces it after a rank-up.
    m_rankCaption = OverlayParts::label(OverlayParts::format("vs_rank", Player::getBattleRank()), 0.8f);
    m_rankFrame = OverlayParts::panel("scroll_bar_frame.png", FRAME_CAPS, engine::Size(EXP_LENGTH, 24.f));
    m_rankBar = OverlayParts::panel("bar_armor.png", BAR_CAPS, engine::Size(MIN_BAR_WIDTH, BAR_HEIGHT));

    m_vipLevel = Player::getVipLevel();
    // Has to run before the labels below, which print m_plan, and before layout(), which reads
    // m_isWin and the bar's width.
    credit(ownTime, opponentTime);

    m_rewardsCaption = OverlayParts::text("mission_rewards", 0.8f);
    m_cashValue = OverlayParts::label(Utils::itoa(m_plan.cash), VALUE_SCALE);
    m_diamondValue = OverlayParts::label(Utils::itoa(m_plan.diamonds), VALUE_SCALE);
    m_cashBonus = OverlayParts::label("+" + Utils::itoa(m_plan.cashBonus), VALUE_SCALE);
    m_diamondBonus = OverlayParts::label("+" + Utils::itoa(m_plan.diamondBonus), VALUE_SCALE);
    for (engine::LabelBMFont* bonus : {m_cashBonus, m_diamondBonus})
        if (bonus) bonus->setColor(BONUS_COLOUR);
    m_cashIcon = OverlayParts::sprite(this, "cash_03.png");
    m_diamondIcon = OverlayParts::sprite(this, "gold_02.png");
    for (engine::Sprite* icon : {m_cashIcon, m_diamondIcon})
        if (icon) icon->setScale(0.7f);
    m_vipBadge = OverlayParts::sprite(this, vipBadge(m_vipLevel));
    if (m_vipBadge) m_vipBadge->setScale(0.5f);
    m_continueHint = OverlayParts::text("mission_continue", 0.9f);
    OverlayParts::blink(m_continueHint);

    if (!addChildItems()) return false;
    layout();
    // Sent last, when the outcome and the player's totals already hold this battle.
    if (m_scene) m_scene->sendCmd();
    return true;
}

// Meant to run once per layer, from init(): a second call would count the battle and pay for it
// again. It calls drawBar() before addChildItems() has checked the widgets, which is why drawBar()
// tests for null.
void BattleResult::credit(long ownTime, long opponentTime) {
    // Surviving at least as long as the opponent wins.
    m_isWin = ownTime >= opponentTime;
    if (m_isWin)
        Player::addBattleWon();
    else
        Player::addBattleLost();

    BaseMission* mission = GameData::getCurrentMission();
    VsNumbers numbers;
    numbers.won = m_isWin;
    numbers.earned = mission ? mission->getKillReward() + mission->getHeadShotReward() : 0;
    numbers.vipLevel = m_vipLevel;
    numbers.cashBuff = GameData::isBufferEquiped(BUF_CASH);
    numbers.expBuff = GameData::isBufferEquiped(BUF_EXP);
    numbers.winScale = GameData::s_fBattleWinScale;
    numbers.loseScale = GameData::s_fBattleLoseScale;
    m_plan = VsCreditPlan::plan(numbers);

    // Both widths and the old rank must be taken before addBattleExp() changes what Player holds.
    // With 90 held and a gain of 25, start is 90 / 100 * 322 = 289.8 and target is 115 / 100 * 322
    // = 370.3, past the 322 of a full bar.
    const float start = static_cast<float>(Player::getCurrentRankExp()) / RANK_EXP_PER_RANK * EXP_LENGTH;
    const float target =
        static_cast<float>(Player::getCurrentRankExp() + m_plan.rankExpGain) / RANK_EXP_PER_RANK * EXP_LENGTH;
    const int rankBefore = Player::getBattleRank();
    Player::addBattleExp(m_plan.rankExpCredit);
    const bool rankedUp = Player::getBattleRank() > rankBefore;
    // Read after the credit, so this is the width for the experience held in the present rank.
    const float newRankShare =
        static_cast<float>(Player::getCurrentRankExp()) / RANK_EXP_PER_RANK * EXP_LENGTH;
    m_bar.start(start, target, rankedUp, newRankShare);
    drawBar(start);
    // Repeats without end after a delay of one second, so updateExp() or the first tap has to
    // unschedule it.
    schedule(schedule_selector(BattleResult::updateExp), EXP_STEP_INTERVAL, engine::REPEAT_FOREVER,
             MIN_DELAY_TIME);

    // The battle's raw earnings become the scaled cash in one change, which never takes the
    // balance below 0; then the diamond and the VIP shares.
    Player::changeCoin(VsCreditPlan::netCashChange(Player::getCoins(), m_plan.cash, numbers.earned), true);
    if (m_plan.diamonds > 0) Player::changeDiamond(m_plan.diamonds);
    if (m_plan.cashBonus > 0) Player::changeCoin(m_plan.cashBonus, true);
    if (m_plan.diamondBonus > 0) Player::changeDiamond(m_plan.diamondBonus);

    Player::addKills(mission ? mission->getTotalKill() : 0);
    Player::addFatalHits(mission ? mission->getFatalShots() : 0);
    Player::addHeadShots(mission ? mission->getHeadShots() : 0);
}

// Checks every widget before adding the first one, so a missing picture or label makes init() fail
// with nothing attached, and layout() can go without null checks.
bool BattleResult::addChildItems() {
    if (!m_dim || !m_background || !m_ownPlate || !m_opponentPlate || !m_ownName || !m_opponentName ||
        !m_ownTime || !m_opponentTime || !m_versusMark || !m_winnerMark || !m_content || !m_rankCaption ||
        !m_rankFrame || !m_rankBar || !m_rewardsCaption || !m_cashValue || !m_cashIcon || !m_diamondValue ||
        !m_diamondIcon || !m_vipBadge || !m_diamondBonus || !m_cashBonus || !m_continueHint)
        return false;
    addChild(m_dim);
    addChild(m_background);
    m_background->addChild(m_ownPlate);
    m_background->addChild(m_opponentPlate);
    m_ownPlate->addChild(m_ownName);
    m_ownPlate->addChild(m_ownTime);
    m_opponentPlate->addChild(m_opponentName);
    m_opponentPlate->addChild(m_opponentTime);
    m_background->addChild(m_versusMark);
    m_background->addChild(m_winnerMark);
    m_background->addChild(m_content);
    // The rank row animates unseen.
    for (engine::Node* node : std::initializer_list<engine::Node*>{m_rankCaption, m_rankFrame}) {
        node->setVisible(false);
        m_content->addChild(node);
    }
    // As a child of the hidden frame the bar stays unseen even when drawBar() makes it visible.
    m_rankFrame->addChild(m_rankBar);
    m_rankBar->setVisible(false);
    m_content->addChild(m_rewardsCaption);
    m_content->addChild(m_vipBadge);
    m_content->addChild(m_diamondIcon);
    m_diamondIcon->addChild(m_diamondValue);
    m_diamondIcon->addChild(m_diamondBonus);
    m_content->addChild(m_cashIcon);
    m_cashIcon->addChild(m_cashValue);
    m_cashIcon->addChild(m_cashBonus);
    m_content->addChild(m_continueHint);
    return true;
}

void BattleResult::layout() {
    m_dim->setPosition(0.f, 0.f);
    LayoutUtil::layoutParentCenter(m_background);
    LayoutUtil::layoutParentLeftTop(m_ownPlate, 86.f, -38.f);
    LayoutUtil::layoutParentRightTop(m_opponentPlate, -44.f, -38.f);
    LayoutUtil::layoutParentLeftTop(m_ownName, 10.f, -12.f);
    LayoutUtil::layoutParentRightTop(m_opponentName, -10.f, -12.f);
    LayoutUtil::layoutParentLeftBottom(m_ownTime, 10.f, 10.f);
    LayoutUtil::layoutParentRightBottom(m_opponentTime, -10.f, 10.f);
    LayoutUtil::layoutParentTop(m_versusMark, 19.f, -46.f);
    if (m_isWin)
        LayoutUtil::layoutParentLeftTop(m_winnerMark, 0.f, 75.f);
    else
        LayoutUtil::layoutParentRightTop(m_winnerMark, 50.f, 75.f);
    LayoutUtil::layoutParentCenter(m_content, 19.f, -48.f);
    LayoutUtil::layoutParentLeftTop(m_rankCaption, 14.f, -38.f);
    LayoutUtil::layoutParentRightTop(m_rankFrame, -30.f, -48.f);
    drawBar(m_bar.getWidth());
    LayoutUtil::layoutParentLeftBottom(m_rewardsCaption, 14.f, 67.f);
    // The badge follows the caption, whose width depends on the text: a caption 120 points wide
    // puts it at 150.
    LayoutUtil::layoutParentLeftBottom(m_vipBadge, m_rewardsCaption->boundingBox().size.width + 30.f, 67.f);
    LayoutUtil::layoutParentRightBottom(m_diamondIcon, -300.f, 67.f);
    LayoutUtil::layoutParentRightBottom(m_cashIcon, -130.f, 67.f);
    // Anchored at the left edge, a longer number grows to the right, and each bonus can start
    // where its value ends: a value 40 points wide puts the bonus at 40 + 80 = 120.
    for (engine::LabelBMFont* value : {m_diamondValue, m_diamondBonus, m_cashValue, m_cashBonus})
        value->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    LayoutUtil::layoutParentLeft(m_diamondValue, 80.f, -12.f);
    LayoutUtil::layoutParentLeft(m_diamondBonus, m_diamondValue->boundingBox().size.width + 80.f, -12.f);
    LayoutUtil::layoutParentLeft(m_cashValue, 80.f, -12.f);
    LayoutUtil::layoutParentLeft(m_cashBonus, m_cashValue->boundingBox().size.width + 80.f, -12.f);
    LayoutUtil::layoutParentBottom(m_continueHint, 0.f, 22.f);
}

// Below MIN_SHOWN_WIDTH the bar is hidden: a width of 4 shows nothing, while 5 shows it. The
// vertical offset is half the frame's height plus 8, which is 20 for a frame 24 high.
void BattleResult::drawBar(float width) {
    if (!m_rankBar || !m_rankFrame) return;
    ResultBar::draw(m_rankBar, width, MIN_BAR_WIDTH, BAR_HEIGHT, 0.f,
                    m_rankFrame->getContentSize().height * 0.5f + 8.f);
    m_rankBar->setVisible(width >= MIN_SHOWN_WIDTH);
}

// Changes the text alone; the outcome and the credits from init() stay as they were. The label is
// placed again because the new text may have another width and is aligned to the right.
void BattleResult::showReportTime() {
    ReportDriver* replay = GameScene::getReportDriver();
    if (!replay || !m_opponentTime) return;
    m_opponentTime->setString(timeText(replay->getBasicInfo().battleTime));
    LayoutUtil::layoutParentRightBottom(m_opponentTime, -10.f, 10.f);
}

void BattleResult::updateExp(float) {
    // At the wrap the caption takes the new rank and the bar is drawn empty, to grow again on
    // later calls.
    if (m_bar.step() == ResultBar::Step::WRAPPED) {
        if (m_rankCaption) m_rankCaption->setString(OverlayParts::format("vs_rank", Player::getBattleRank()));
        drawBar(0.f);
        return;
    }
    drawBar(m_bar.getWidth());
    if (m_bar.isDone()) unschedule(schedule_selector(BattleResult::updateExp));
}

void BattleResult::onTouchEnded(engine::Touch* touch) {
    Layer::onTouchEnded(touch);
    if (m_left) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (!m_bar.isDone()) {
        // The skipped steps may include the wrap, where updateExp() would have changed the
        // caption, so it is brought up to date here.
        m_bar.finish();
        if (m_bar.isLevelledUp() && m_rankCaption)
            m_rankCaption->setString(OverlayParts::format("vs_rank", Player::getBattleRank()));
        drawBar(m_bar.getWidth());
        unschedule(schedule_selector(BattleResult::updateExp));
        return;
    }
    // m_left is set once a menu exists, so further taps cannot replace the scene twice; if no menu
    // could be made, a later tap tries again.
    if (UIScene* menu = UIScene::createUI(-1)) {
        m_left = true;
        engine::Director::getInstance()->replaceScene(menu);
    }
}
