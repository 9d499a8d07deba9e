// The battle's tutorial (the first battle's lesson and the later steps, each on a host over the
// battle) and the story dialogues told before some battles and after some wins.
#include <algorithm>

#include "battle/BaseMission.h"
#include "battle/BaseZombie.h"
#include "battle/ZombieDriver.h"
#include "battle/gun/GameGun.h"
#include "battle/scene/GameGuideLayer.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Log.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "menu/guide/DialogPlayer.h"

namespace {
// Puts the tutorial steps and the story dialogues over a battle. Control enters at initDialog,
// which picks a dialogue from the player's progress and the mission's zombies, or goes straight on
// to createGuide when there is nothing to tell. A dialogue told before the battle ends in
// endDialog, which records it and then calls createGuide as well. The later steps go through
// showExtraGuide, and m_guideHost holds the latest host made for a step.
const char* TAG = "GameScene";

void driverGuide(bool on) {
    ZombieDriver* driver = GameData::getZombieDriver();
    if (!driver) return;
    if (on)
        driver->enableGuide();
    else
        driver->disableGuide();
}

// The boss dialogues by bosses beaten: first, second.
struct DialogChoice {
    // Matched for equality, so a number of bosses or missions without a row tells nothing.
    int count;
    int first;
    // 0 means that no second dialogue follows.
    int second;
};
const DialogChoice BOSS_DIALOGS[] = {{0, 5, 0},   {1, 8, 0},    {2, 9, 0},    {5, 12, 0},  {12, 13, 0},
                                     {24, 17, 0}, {25, 20, 21}, {26, 23, 24}, {46, 26, 27}};
const DialogChoice COMMON_DIALOGS[] = {{1, 3, 0}, {2, 4, 0}, {25, 11, 0}, {125, 19, 0}};
}  // namespace

void GameScene::afterWhileRunning(float delay, std::function<void()> call) {
    // The state is tested when the delay runs out, not when the call is scheduled. A step that
    // falls due in a pause is dropped, not postponed.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(delay),
        engine::CallFunc::create([call = std::move(call)] {
            // A step never opens over a pause, a result or an offer.
            if (GameData::getGameState() == GAME_STATE_RUNNING) call();
        }),
    }));
}

GameGuideLayer* GameScene::makeGuideHost() {
    GameGuideLayer* host = GameGuideLayer::create();
    if (!host) return nullptr;
    host->ignoreAnchorPointForPosition(false);
    host->setAnchorPoint(engine::Vec2(0.f, 0.f));
    host->setPosition(0.f, 0.f);
    addChild(host, Z_GUIDE);
    m_guideHost.reset(host);
    return host;
}

void GameScene::onGuideCleared(GameGuideLayer* host) {
    // A host that clears late, after a newer one has taken its place, must not drop the newer one.
    if (host == m_guideHost.get()) m_guideHost.reset();
}

// ---- the first battle's lesson ----

void GameScene::createGuide() {
    if (GameData::isVSGame()) return;
    if (!Player::isGuideMissionFinished()) {
        engine::log(TAG, "*** create guide 1");
        // Only the host and the flag are prepared here. The driver's guide mode comes on later, in
        // showGuide, while the switch lesson below turns it on at once.
        if (makeGuideHost()) m_waitFirstZombie = true;
        engine::log(TAG, "*** create guide 1 done");
    } else if (!Player::isGuideSwitchFinished() && GameData::getSelectedGunTwo()) {
        engine::log(TAG, "*** create guide 2");
        if (GameGuideLayer* host = makeGuideHost()) {
            host->switchToGuide(GGT_SWITCH);
            m_switchShown = true;
            driverGuide(true);
        }
        engine::log(TAG, "*** create guide 2 done");
    }
}

// Clears the progress of the lesson so that it starts from nothing, and sets m_guideMode, without
// which finishGuide does nothing.
void GameScene::showGuide() {
    driverGuide(true);
    m_guideMode = true;
    m_aimDone = false;
    m_bulletShown = false;
    m_reloadShown = false;
    m_reloadDone = false;
    m_dragSums.fill(0.f);
    m_ammoChanges = 0;
}

void GameScene::finishGuide() {
    if (!m_guideMode) return;
    // Cleared first, so a second call returns above and the lesson is finished once for each
    // showGuide.
    m_guideMode = false;
    Player::finishGuideMission();
    pauseGuide();
}

void GameScene::pauseGuide() {
    if (!m_guideHost) return;
    driverGuide(false);
    m_guideHost->removeSelf();
}

void GameScene::resumeGuide() {
    driverGuide(true);
}

// ---- later steps ----

void GameScene::showExtraGuide(GuideGameType type) {
    if (GameData::isVSGame() || GameData::getGameState() != GAME_STATE_RUNNING) return;
    GameGuideLayer* host = makeGuideHost();
    if (!host) return;
    host->switchToGuide(type);
    driverGuide(true);
    // Fire begun before the step would otherwise go on under it.
    if (m_currentGun) m_currentGun->ceaseFire();
}

void GameScene::showGuideAid() {
    // Tested here although showExtraGuide tests it again: a refused call must not set m_aidShown,
    // which holds updateHpBar back from asking for the step.
    if (GameData::getGameState() != GAME_STATE_RUNNING) return;
    m_aidShown = true;
    showExtraGuide(GGT_AID);
}

void GameScene::showGuideOverheat() {
    showExtraGuide(GGT_OVERHEAT);
}

void GameScene::showGuideGrenade() {
    // Cleared before the state is tested, so a refused call does not stay pending.
    m_guideGrenadePending = false;
    if (GameData::getGameState() != GAME_STATE_RUNNING) return;
    m_panningBlocked = true;
    showExtraGuide(GGT_GRENADE);
}

void GameScene::showGuideShotHead() {
    showExtraGuide(GGT_SHOT_HEAD);
}

void GameScene::showGuideBox() {
    // Tested before the sound, or the drop would be heard with no step to go with it.
    if (GameData::getGameState() != GAME_STATE_RUNNING) return;
    SoundPlayer::play(SND_BOX_DROP, 1, 0);
    showExtraGuide(GGT_BOX);
}

// ---- story dialogues ----

bool GameScene::hasZombieRace(int race) const {
    const BaseMission* mission = GameData::getCurrentMission();
    if (!mission) return false;
    const auto& races = mission->getZombieRaces();
    return std::find(races.begin(), races.end(), race) != races.end();
}

bool GameScene::hasZombieType(int type) const {
    const BaseMission* mission = GameData::getCurrentMission();
    if (!mission) return false;
    for (const auto& zombie : mission->getZombiePrototypes())
        if (zombie && zombie->getType() == type) return true;
    return false;
}

void GameScene::initDialog() {
    if (GameData::isVSGame()) {
        createGuide();
        return;
    }
    m_firstDialog = 0;
    m_secondDialog = 0;
    BaseMission* mission = GameData::getCurrentMission();
    if (mission && mission->getMissionType() == MT_BOSS) {
        m_bossDialog = true;
        const int bosses = Player::getBossCount();
        for (const DialogChoice& choice : BOSS_DIALOGS) {
            if (choice.count != bosses) continue;
            m_firstDialog = choice.first;
            m_secondDialog = choice.second;
        }
        if (bosses == 5) Player::finishHammerManDialog();
        // Dialogues count as told up to the stored index. With 2 bosses beaten the choice is 9; if
        // 9 is already stored, both choices go back to 0 and the battle opens with createGuide.
        if (m_firstDialog != 0 && Player::getBossMissionDialogIndex() >= m_firstDialog) {
            m_firstDialog = 0;
            m_secondDialog = 0;
        }
    } else {
        m_bossDialog = false;
        const int missions = Player::getMissionCount();
        for (const DialogChoice& choice : COMMON_DIALOGS)
            if (choice.count == missions) m_firstDialog = choice.first;
        // From here on a later match overrides an earlier one. After 2 missions the table gives 4,
        // a ZT_JUMP zombie makes it 6, and ZR_BOMB_BODY beats both with 15.
        if (hasZombieType(ZT_JUMP)) m_firstDialog = 6;
        if (hasZombieRace(ZR_COOL_BOY_BRICK)) m_firstDialog = 7;
        if (hasZombieRace(ZR_BOMB_BODY)) {
            m_firstDialog = 15;
            m_secondDialog = 16;
        }
        if (missions == 233) {
            m_firstDialog = 25;
        } else if (m_firstDialog == 0 && Player::getBossMissionDialogIndex() == 20) {
            m_firstDialog = 22;
        }
        // A lower index is skipped too: once 7 is stored, 6 is not told any more.
        if (Player::getCommonMissionDialogIndex() >= m_firstDialog) {
            m_firstDialog = 0;
            m_secondDialog = 0;
        }
    }
    if (m_firstDialog != 0)
        startDialog(m_firstDialog, false);
    else
        createGuide();
}

// The flag chooses where control goes on: to endDialog before the battle, to showResultCallback
// after it. Index 0 returns without calling either.
void GameScene::startDialog(int index, bool second) {
    if (index == 0) return;
    driverGuide(true);
    DialogPlayer* player = DialogPlayer::create();
    if (!player) {
        // Nothing to tell it with: the battle goes on as after the dialogue.
        if (second)
            showResultCallback();
        else
            endDialog();
        return;
    }
    addChild(player, Z_TRIAL);
    LayoutUtil::layoutParentCenter(player, 0.f, 0.f);
    player->start(
        index, this,
        second ? callfunc_selector(GameScene::showResultCallback) : callfunc_selector(GameScene::endDialog));
}

void GameScene::endDialog() {
    // Must come before createGuide, which may turn the guide mode on again for the switch lesson.
    driverGuide(false);
    // Boss and common dialogues keep separate indexes, so telling one kind does not use up the
    // other.
    if (m_bossDialog)
        Player::setBossMissionDialogIndex(m_firstDialog);
    else
        Player::setCommonMissionDialogIndex(m_firstDialog);
    createGuide();
}
