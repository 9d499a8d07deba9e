// The hub's entry sequence (what it builds and the one thing it shows first), the area story
// dialogues and the hosting of the menu tutorial's steps.
#include "battle/MissionManager.h"
#include "data/DiscountManager.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"
#include "menu/TopLayer.h"
#include "menu/guide/DialogPlayer.h"
#include "menu/guide/Guide00NPC.h"
#include "menu/guide/Guide00NPC2.h"
#include "menu/guide/Guide01Weapon.h"
#include "menu/guide/Guide02Gun.h"
#include "menu/guide/Guide03Unlock.h"
#include "menu/guide/Guide04UnlockConfirm.h"
#include "menu/guide/Guide05Upgrade.h"
#include "menu/guide/Guide06UpgradeConfirm.h"
#include "menu/guide/Guide07Ammo.h"
#include "menu/guide/Guide08Equip.h"
#include "menu/guide/Guide09Back.h"
#include "menu/guide/Guide10Mission.h"
#include "menu/guide/Guide10MissionNPC.h"
#include "menu/guide/Guide11Accept.h"
#include "menu/guide/Guide12Play.h"
#include "menu/guide/Guide13Battle.h"
#include "menu/guide/Guide14BattleSelect.h"
#include "menu/guide/Guide15Name.h"
#include "menu/guide/Guide16Battle.h"
#include "menu/guide/GuideVoice.h"
#include "net/CmdSender.h"
#include "net/StatisticsManager.h"
#include "net/platform/JniUtils.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::Vec2;

namespace {
constexpr int Z_GUIDE = 100;
constexpr int Z_DIALOG = 100;
constexpr float PAN_PAUSE = 0.5f;
constexpr float PAN_TIME = 1.5f;
// The far east of the map picture, which the first start shows before coming back.
const Vec2 PAN_EAST(3072.f, 512.f);
constexpr const char* FIRST_HAND = "stick";
// The story dialogues of areas 1, 2 and 3.
constexpr int AREA_DIALOG[BackgroundLayer::AREA_COUNT] = {0, 10, 14, 18};

// Turns a step type into a new, still unattached step. A new GuideType needs its case here, or
// showGuide will show nothing for it.
GuideBaseLayer* makeStep(GuideType type) {
    switch (type) {
        case GT_NPC:
            return Guide00NPC::create();
        case GT_NPC2:
            return Guide00NPC2::create();
        case GT_GUN:
            return Guide02Gun::create();
        case GT_UNLOCK:
            return Guide03Unlock::create();
        case GT_UNLOCK_CONFIRM:
            return Guide04UnlockConfirm::create();
        case GT_UPGRADE:
            return Guide05Upgrade::create();
        case GT_UPGRADE_CONFIRM:
            return Guide06UpgradeConfirm::create();
        case GT_AMMO:
            return Guide07Ammo::create();
        case GT_EQUIP:
            return Guide08Equip::create();
        case GT_BACK:
            return Guide09Back::create();
        case GT_MISSION_NPC:
            return Guide10MissionNPC::create();
        case GT_ACCEPT:
            return Guide11Accept::create();
        case GT_PLAY:
            return Guide12Play::create();
        case GT_BATTLE:
            return Guide13Battle::create();
        case GT_BATTLE_INTRO:
            return Guide16Battle::create();
        case GT_WEAPON:
            return Guide01Weapon::create();
        case GT_MISSION:
            return Guide10Mission::create();
        case GT_BATTLE_SELECT:
            return Guide14BattleSelect::create();
        case GT_NAME:
            return Guide15Name::create();
        case GT_VOICE:
            return GuideVoice::create();
        // An unknown type gives null. showGuide has removed the previous step by then, so the hub
        // is left with no step at all.
        default:
            return nullptr;
    }
}
}  // namespace

bool BackgroundLayer::init(int code) {
    if (!BlockLayer::init()) return false;
    // Stored before anything else is built: initDiscount compares it with -1, and finishDialog
    // passes it to switchToWeapon.
    m_code = code;
    if (!addChildItems()) return false;
    layout();
    m_recordedMapPosition = Vec2(NO_MAP_POSITION, NO_MAP_POSITION);
    createBackground();
    // Before the equip step is finished the map is not centred here, because the first start pans
    // it and centres it within its own sequence.
    if (Player::isGuideEquipFinished()) moveToMissionAreaCenter();
    // Taken after the centring, so it holds the position the player sees on entry. showGuide puts
    // the map back there for GT_BATTLE_SELECT.
    if (m_mapNode) m_entryMapPosition = m_mapNode->getPosition();
    GameData::s_isInUI = true;
    GameData::s_backgroundLayer = this;
    initDiscount();
    showDialog();
    return true;
}

// Shows at most one thing per entry, by priority. An unfinished menu tutorial wins whatever the
// code is. After it, only code -1 goes through the list: battle intro, network check for the
// battle guide, special offer, login bonus, rating. For example, with both guides done, an offer
// already shown and the daily reward open, the login bonus appears and the rating is not
// considered.
void BackgroundLayer::initDiscount() {
    DiscountManager* discounts = DiscountManager::getInstance();
    if (Player::isReachSpecialLevel()) discounts->checkSpecialOffer();
    if (!Player::isGuideEquipFinished() || !Player::isGuideMissionFinished()) {
        if (Player::isGuideEquipFinished()) {
            showGuide(nullptr, GT_MISSION_NPC);
        } else if (m_mapNode) {
            // The first start: the map pans to the far east and back to area 0 before the first step.
            Guide00NPC::s_hand = FIRST_HAND;
            Guide00NPC::s_text = 0;
            // showGuide blocks the back key as well, but only when the pan is over. The two pauses
            // of 0.5 s and two moves of 1.5 s add up to 4 s that need the block from the start.
            m_backKeyBlocked = true;
            const Vec2 east = convertBackgroundPoint(PAN_EAST);
            const Vec2 home = convertBackgroundPoint(GAME_MISSION_AREA_CENTER[0]);
            // The order matters: the bars are hidden before the map moves and return once it is
            // home, then the locker button and the clouds are created, and the tutorial step comes
            // last, over the finished screen.
            m_mapNode->runAction(engine::Sequence::create({
                CallFunc::create([this] { hideTop(); }),
                CallFunc::create([this] { hideBottom(); }),
                CallFunc::create([this] { moveToMissionAreaCenter(); }),
                DelayTime::create(PAN_PAUSE),
                engine::MoveTo::create(PAN_TIME, east),
                DelayTime::create(PAN_PAUSE),
                engine::MoveTo::create(PAN_TIME, home),
                CallFunc::create([this] { showTop(); }),
                CallFunc::create([this] { showBottom(); }),
                CallFunc::create([this] { createLockerButton(); }),
                CallFunc::create([this] { createBlackClouds(); }),
                CallFunc::create([this] { showGuide(nullptr, GT_NPC); }),
            }));
        }
    } else if (m_code == -1) {
        if (!Player::isGuideBattleIntroFinished() && Player::isNeedShowBattleIntro()) {
            showGuide(nullptr, GT_BATTLE_INTRO);
            setBanner(false);
            m_backKeyBlocked = true;
        } else if (Player::isBattleModeUnlocked() && !Player::isBattleGuideFinished() &&
                   !Player::isCheckNetworkBeforeBattleGuide()) {
            // The flag must be set before the ping, because it is how isServerAccessibleCallback
            // recognises this request. The reply then shows the battle step, or lifts the back key
            // block when the server is out of reach.
            m_networkCheckPending = true;
            m_backKeyBlocked = true;
            // Recorded before the answer is known, so this automatic check is made once even if it
            // fails. After a failure the battle step can still come from a press of the battle
            // button.
            Player::checkNetworkBeforeBattleGuideDone();
            CmdSender::getInstance()->isServerAccessible(
                this, static_cast<CmdSender::SEL_PingHandler>(&BackgroundLayer::isServerAccessibleCallback));
        } else if (discounts->isSpecialOfferOn() && !discounts->isSpecialShown()) {
            showDiscountLayer(true, true);
        } else if (!Player::isDailyRewardAchieved()) {
            showLoginBonus();
        } else if (Player::isOkayToShowRate()) {
            showRateLayer();
        }
    }
    m_topLayer->refreshValue();
}

void BackgroundLayer::showDialog() {
    // Index 0 stands for no dialogue, which is why area 0 has 0 in the table. Areas count from 0
    // while the Player flags count from the first area: area 2 asks for the third area's flag and,
    // if that is unset, plays dialogue 14.
    m_dialogIndex = 0;
    if (m_area == 1 && !Player::isSecondAreaDialogFinished())
        m_dialogIndex = AREA_DIALOG[1];
    else if (m_area == 2 && !Player::isThirdAreaDialogFinished())
        m_dialogIndex = AREA_DIALOG[2];
    else if (m_area == 3 && !Player::isFourthAreaDialogFinished())
        m_dialogIndex = AREA_DIALOG[3];
    if (m_dialogIndex == 0) return;
    m_dialogPlayer = DialogPlayer::create();
    // Without a player the area's flag stays unset, so the dialogue is tried again at the next
    // entry.
    if (!m_dialogPlayer) return;
    addChild(m_dialogPlayer, Z_DIALOG);
    LayoutUtil::layoutParentCenter(m_dialogPlayer);
    m_dialogPlayer->start(m_dialogIndex, this, callfunc_selector(BackgroundLayer::finishDialog));
}

void BackgroundLayer::finishDialog() {
    m_dialogPlayer = nullptr;
    // Stored only now: a dialogue left before its end plays again at the next entry.
    if (m_area == 1)
        Player::finishSecondAreaDialog();
    else if (m_area == 2)
        Player::finishThirdAreaDialog();
    else if (m_area == 3)
        Player::finishFourthAreaDialog();
    // A weapon switch held back for the dialogue is made up for here. The flag is cleared first so
    // that the switch runs once.
    if (m_weaponDeferred) {
        m_weaponDeferred = false;
        switchToWeapon(m_code);
    }
}

// ---- Tutorial steps ----------------------------------------------------------------------------------

void BackgroundLayer::removeGuideLayer() {
    if (!m_guide) return;
    GuideBaseLayer* step = m_guide;
    // The member is cleared before the step is taken apart, so code called during the removal
    // finds no current step and a nested call returns at once.
    m_guide = nullptr;
    step->removeAllChildren();
    step->removeFromParent();
}

// Replaces the current step, so one at most is up. The node argument is not used. The back key
// stays blocked afterwards until something like finishBattleGuide frees it; hiding or removing the
// step does not.
void BackgroundLayer::showGuide(engine::Node*, GuideType type) {
    removeGuideLayer();
    GuideBaseLayer* step = makeStep(type);
    if (!step) return;
    if (type == GT_BATTLE_SELECT && m_mapNode) m_mapNode->setPosition(m_entryMapPosition);
    addChild(step, Z_GUIDE);
    // The anchor and the position are both zero, which puts the step's lower left corner on the
    // hub's own. The anchor has to count for this to hold.
    step->ignoreAnchorPointForPosition(false);
    step->setAnchorPoint(Vec2(0.f, 0.f));
    step->setPosition(Vec2(0.f, 0.f));
    step->showGuide();
    m_guide = step;
    m_backKeyBlocked = true;
    // The type is reported as its number, so reordering GuideType would change what the collected
    // statistics mean.
    StatisticsManager::getInstance()->onGuide(Utils::getDeviceID(), GameData::getDataVersion(),
                                              Player::getLevel(), static_cast<int>(type));
}

// Brings the next step after GUIDE_DELAY. The pause runs on the old step when there is one: it is
// told to hide but stays attached, and showGuide removes it when the time is up. Taking it away
// earlier would take the waiting sequence along.
void BackgroundLayer::launchGuide(GuideType type) {
    auto show = engine::Sequence::create(
        {DelayTime::create(GUIDE_DELAY),
         engine::CallFuncN::create([this, type](engine::Node*) { showGuide(nullptr, type); })});
    if (m_guide) {
        m_guide->hideGuide();
        m_guide->runAction(show);
    } else {
        // No step is up: the next one still comes after the same pause.
        runAction(show);
    }
}

// Opens at once, without the pause of launchGuide.
void BackgroundLayer::showGuideBattleIntro() {
    showGuide(nullptr, GT_BATTLE_INTRO);
}

void BackgroundLayer::showGuideNPC(GuideType type) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    launchGuide(type);
}

void BackgroundLayer::showGuideWeapon() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    launchGuide(GT_WEAPON);
}

void BackgroundLayer::showGuideUnlock() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    launchGuide(GT_UNLOCK);
}

void BackgroundLayer::showGuideUnlockConfirm() {
    launchGuide(GT_UNLOCK_CONFIRM);
}

void BackgroundLayer::showGuideUpgrade() {
    launchGuide(GT_UPGRADE);
}

void BackgroundLayer::showGuideUpgradeConfirm() {
    launchGuide(GT_UPGRADE_CONFIRM);
}

void BackgroundLayer::showGuideAmmo() {
    launchGuide(GT_AMMO);
}

void BackgroundLayer::showGuideEquip() {
    launchGuide(GT_EQUIP);
}

void BackgroundLayer::showGuideBack() {
    launchGuide(GT_BACK);
}

void BackgroundLayer::showGuideMission() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    launchGuide(GT_MISSION);
}

void BackgroundLayer::showGuideName() {
    launchGuide(GT_NAME);
}

// Leads to GT_PLAY, not to GT_BATTLE; that step is shown by isServerAccessibleCallback after the
// server has answered.
void BackgroundLayer::showGuideBattle() {
    launchGuide(GT_PLAY);
}

void BackgroundLayer::showGuideVoice() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    launchGuide(GT_VOICE);
}

// With remove false the step stays attached and current, so launchGuide can still run its pause on
// it. With true it is gone, and launchGuide uses the hub itself.
void BackgroundLayer::hideGuide(bool remove) {
    if (!m_guide) return;
    m_guide->hideGuide();
    if (remove) removeGuideLayer();
}

// The stored flag stops initDiscount and isServerAccessibleCallback from starting the battle step
// again. The back key is freed here because hideGuide leaves it blocked.
void BackgroundLayer::finishBattleGuide() {
    hideGuide(true);
    Player::finishBattleGuide();
    m_backKeyBlocked = false;
}

// Closes the intro under its own flag, separate from the battle guide's. The next entry with code
// -1 therefore passes the intro and can go on to the network check.
void BackgroundLayer::finishBattleIntroGuide() {
    hideGuide(true);
    Player::finishGuideBattleIntro();
    m_backKeyBlocked = false;
}
