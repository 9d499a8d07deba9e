// The end of a battle (won, failed, revived, quit), pause and resume, and the Back key.
#include "battle/BaseMission.h"
#include "battle/MissionManager.h"
#include "battle/Shooter.h"
#include "battle/ZombieDriver.h"
#include "battle/gun/GameGun.h"
#include "battle/overlay/BattleResult.h"
#include "battle/overlay/GamePauseLayer.h"
#include "battle/overlay/GameRecommendLayer.h"
#include "battle/overlay/GameRevivalLayer.h"
#include "battle/overlay/GameRewardLayer.h"
#include "battle/overlay/MissionComplete.h"
#include "battle/overlay/OverlayParts.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "data/WallClock.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "menu/UIScene.h"
#include "net/platform/JniUtils.h"
#include "vs/BattleMission.h"

namespace {
const char* TAG = "GameScene";
// Passed to both the winning and the losing sound.
constexpr int RESULT_SOUND_LOOPS = 2;
constexpr float DAILY_HERO_SHARE = 0.15f;
}  // namespace

// A win must already be in the game state when its signal arrives; any other state becomes
// GAME_STATE_OVER here, which the result code reads as lost. From here a VS game goes straight to
// the result, a death may first bring the revival offer, and everything else passes through
// interceptResult.
void GameScene::onBattleEnd(SIGNAL signal) {
    // A death after the win changes nothing: the mission stays won and its result is on its way.
    if (signal == SIG_NOTIFY_MISSION_FAIL && GameData::getGameState() == GAME_STATE_WON) return;
    // Once the result has begun, or the player has quit, further signals are ignored.
    if (m_resultStarted) return;
    engine::log(TAG, "*** get signal:SIG_NOTIFY_MISSION_FAIL");
    if (GameData::getGameState() != GAME_STATE_WON) GameData::setGameState(GAME_STATE_OVER);
    if (m_currentGun) m_currentGun->ceaseFire();
    if (ZombieDriver* driver = GameData::getZombieDriver()) driver->pause();
    engine::log(TAG, "*** game paused");

    if (GameData::isVSGame()) {
        // The pause overlay opened with the Back key is closed first, so that it does not stay
        // over the result.
        if (m_vsPauseShown) onBtnResume(nullptr);
        showResult();
        return;
    }
    if (signal == SIG_NOTIFY_MISSION_FAIL && m_reviveCount < Player::REVIVE_MAX_COUNT) {
        engine::log(TAG, "*** show revival");
        if (m_revivalLayer) return;  // the offer of this death is up already
        GameRevivalLayer* revival = GameRevivalLayer::create(this);
        // If the offer cannot be built, the code falls through and the death counts as final.
        if (revival) {
            addChild(revival, Z_OVERLAY);
            revival->ignoreAnchorPointForPosition(false);
            LayoutUtil::layoutParentCenter(revival, 0.f, 0.f);
            m_revivalLayer = revival;
            return;
        }
    }
    // Won on the frame of a death: the offer of that death goes.
    if (m_revivalLayer) {
        m_revivalLayer->removeFromParentAndCleanup(true);
        m_revivalLayer = nullptr;
    }
    interceptResult();
}

void GameScene::onRevivalClosed(GameRevivalLayer* revival) {
    // The comparison keeps the close of an earlier offer from clearing the pointer to a newer one.
    if (revival == m_revivalLayer) m_revivalLayer = nullptr;
}

void GameScene::interceptResult() {
    if (isTrialGunInHand()) {
        // The gun in hand is offered for sale first; the offer's close goes on to the result.
        m_resultAfterTrial = true;
        showTrialLayer(nullptr, 1);
        return;
    }
    showResult();
}

void GameScene::showResult() {
    if (m_resultStarted) return;
    // Set before anything is shown, so a second call returns at once and the result cannot start
    // twice.
    m_resultStarted = true;
    // Zero means there is no second dialogue. Otherwise a win plays it and leaves without calling
    // showResultCallback, so the banner has to wait for the dialogue; a loss rolls the dialogue
    // index back and goes on to the banner.
    if (m_secondDialog != 0) {
        if (GameData::getGameState() == GAME_STATE_WON) {
            startDialog(m_secondDialog, true);
            return;
        }
        // Lost: the first dialogue is told again next time.
        BaseMission* mission = GameData::getCurrentMission();
        if (mission && mission->getMissionType() == MT_BOSS)
            Player::rollbackBossMissionDialogIndex();
        else
            Player::rollbackCommonMissionDialogIndex();
    }
    showResultCallback();
}

// Covers the scene, plays the sound, records the outcome and runs the banner, whose end calls
// showCompleteDlg. The game state must be final by now, because won or lost is read from it alone.
void GameScene::showResultCallback() {
    engine::log(TAG, "*** show result");
    SoundPlayer::cancel(SND_HEART_BEAT);
    Layer* cover = Layer::create();
    SoundPlayer::stopBGMusic();
    BaseMission* mission = GameData::getCurrentMission();
    const bool won = GameData::getGameState() == GAME_STATE_WON;
    if (won) {
        SoundPlayer::play(SND_WIN, RESULT_SOUND_LOOPS, 0);
        cover->setColor(engine::Color3B(0, 0, 0));
        cover->setOpacity(0);
        if (mission && mission->getMissionDifficulty() != 0) Player::addMission();
        // The next mission is created after 1 second, while the banner takes 0.3 + 0.9 + 0.3 = 1.5
        // seconds. It therefore exists before the banner's end opens the result.
        runAction(engine::Sequence::create({engine::DelayTime::create(1.f), engine::CallFunc::create([] {
                                                GameScene::createNextMission();
                                            })}));
    } else {
        SoundPlayer::play(SND_LOSE, RESULT_SOUND_LOOPS, 0);
        cover->setColor(engine::Color3B(255, 0, 0));
        // A light red tint: 75 of 255 is about 29 percent. The winning cover is black but starts
        // fully transparent.
        cover->setOpacity(75);
        // Only now is the death a loss: a revival that then won leaves the world map alone.
        if (!GameData::isVSGame() && mission) MissionManager::getInstance().notifyMissionFail(mission);
    }
    cover->setContentSize(m_windowSize);
    cover->setAnchorPoint(engine::Vec2(0.f, 0.f));
    cover->setPosition(0.f, 0.f);
    addChild(cover, Z_OVERLAY);
    m_resultCover = cover;

    const char* picture = "m_faild.png";
    if (won) {
        picture = "Images/ui/game/m_success.png";
        engine::log(TAG, "*** dealing with hp");
        if (Shooter* shooter = GameData::getShooter()) {
            // With 200 total health the daily goal is met at 30 or less. The full-health mark
            // below needs exact equality, so a single lost point denies it.
            if (shooter->getHp() <= DAILY_HERO_SHARE * shooter->getTotalHp())
                Player::setDailyHeroMissionFinished();
            if (shooter->getHp() == shooter->getTotalHp()) GameData::setFullHP(true);
        }
    } else if (GameData::isVSGame()) {
        picture = "game_over.png";
        m_vsGameOver = true;
    }
    engine::Sprite* banner = ResourceManager::getInstance()->createSprite(this, picture);
    // Without a banner nothing would call showCompleteDlg later, so it is called directly.
    if (!banner) {
        showCompleteDlg(nullptr);
        return;
    }
    banner->setPosition(m_windowSize.width * 0.5f, m_windowSize.height * 0.67f);
    banner->setOpacity(0);
    addChild(banner, Z_OVERLAY);
    // The last step hands over the banner itself, and showCompleteDlg removes it.
    banner->runAction(engine::Sequence::create({
        engine::FadeIn::create(0.3f),
        engine::DelayTime::create(0.9f),
        engine::FadeOut::create(0.3f),
        engine::CallFuncN::create([this](engine::Node* node) { showCompleteDlg(node); }),
    }));
}

// Reached from the banner's end, directly when there is no banner, and from onBtnQuit with the
// pause layer. The node passed in is whatever must leave the screen first, and may be null.
// Bullets and guns are saved before the result layer is created.
void GameScene::showCompleteDlg(engine::Node* node) {
    engine::log(TAG, "*** showCompleteDlg");
    engine::RefPtr<GameScene> keep(this);
    if (node) node->removeFromParentAndCleanup(true);
    GameData::saveGunMissionBullet();
    saveData();
    if (m_worldNode) GameData::setBgPosition(m_worldNode->getPosition());
    Layer* result = nullptr;
    if (GameData::isVSGame()) {
        // Only a VS game fills m_battleResult, while m_resultLayer is set for both kinds of
        // result.
        m_battleResult = BattleResult::create(this);
        result = m_battleResult;
    } else {
        result = MissionComplete::create(this);
    }
    if (result) {
        addChild(result, Z_OVERLAY);
        result->ignoreAnchorPointForPosition(false);
        LayoutUtil::layoutParentCenter(result, 0.f, 0.f);
        m_resultLayer = result;
    }
    if (m_hudNode) m_hudNode->setVisible(false);
    JniUtils::showInterstitial();
}

namespace {
// Shared by the two popups that can follow the result. The popup becomes a child first, because it
// is centred on its parent, and the animation starts once it is in place.
void popInAt(GameScene* scene, Layer* popup) {
    scene->addChild(popup, GameScene::Z_OVERLAY);
    popup->ignoreAnchorPointForPosition(false);
    LayoutUtil::layoutParentCenter(popup, 0.f, -30.f);
    OverlayParts::popIn(popup);
}
}  // namespace

void GameScene::showRewardLayer() {
    // The result removes itself once this is up.
    m_resultLayer = nullptr;
    m_battleResult = nullptr;
    if (m_resultCover) m_resultCover->setVisible(false);
    GameRewardLayer* reward = GameRewardLayer::create();
    // The result is going away, so without a popup the player would be left on a bare scene; the
    // menu replaces it instead.
    if (!reward) {
        engine::log(TAG, "*** the level-up reward cannot be built");
        if (UIScene* menu = UIScene::createUI(-1)) engine::Director::getInstance()->replaceScene(menu);
        return;
    }
    popInAt(this, reward);
    m_popupAfterResult = reward;
}

void GameScene::showRecommendLayer() {
    m_resultLayer = nullptr;
    if (m_resultCover) m_resultCover->setVisible(false);
    GameRecommendLayer* recommend = GameRecommendLayer::create();
    // Falls back to the menu as showRewardLayer does, though with a different argument.
    if (!recommend) {
        engine::log(TAG, "*** the gun recommendation cannot be built");
        if (UIScene* menu = UIScene::createUI(-2)) engine::Director::getInstance()->replaceScene(menu);
        return;
    }
    popInAt(this, recommend);
    m_popupAfterResult = recommend;
}

void GameScene::saveData() {
    for (int slot = 0; slot < GameData::LOADOUT_SLOTS; ++slot)
        if (GunData* gun = GameData::getSelectedGun(slot)) gun->save();
}

// ---- pause, resume, quit ----

void GameScene::onBtnPause(engine::Ref*) {
    // A VS game stays in GAME_STATE_RUNNING while the overlay is up, so code that tests for
    // GAME_STATE_PAUSED does not see this pause.
    if (GameData::isVSGame()) {
        // The zombies keep coming: the overlay only covers the screen.
        if (!m_pauseLayer) m_pauseLayer.reset(GamePauseLayer::create(this));
        if (m_currentGun) m_currentGun->getGunData()->save();
        addPauseLayer();
        JniUtils::AdMobSetAdViewVisibility(true, 0);
        return;
    }
    // Only a running game can be paused, so a second press, or one after the battle has ended,
    // does nothing.
    if (m_guideGrenadePending || GameData::getGameState() != GAME_STATE_RUNNING) return;
    GameData::setGameState(GAME_STATE_PAUSED);
    if (ZombieDriver* driver = GameData::getZombieDriver()) driver->pause();
    if (!m_pauseLayer) m_pauseLayer.reset(GamePauseLayer::create(this));
    // The record of a trial gun is not saved here.
    if (m_currentGun && !isTrialGunInHand()) m_currentGun->getGunData()->save();
    SoundPlayer::pauseBGMusic();
    addPauseLayer();
    // The random draw comes second, so it is made only when the featured data is ready.
    if (JniUtils::isFeaturedDataReady() && Utils::randomFraction() < 0.3) JniUtils::showFeaturedDlg4Pause();
    JniUtils::AdMobSetAdViewVisibility(true, 0);
}

void GameScene::addPauseLayer() {
    // The layer is kept between pauses, so it may already be on screen; a node with a parent must
    // not be added again.
    if (!m_pauseLayer || m_pauseLayer->getParent()) return;
    addChild(m_pauseLayer.get(), Z_PAUSE);
    m_pauseLayer->ignoreAnchorPointForPosition(false);
    LayoutUtil::layoutParentCenter(m_pauseLayer.get(), 0.f, 0.f);
}

// Outside a VS game this sets the state to running without checking it, so it must be called only
// while paused. In a VS game it leaves the state alone, which onBattleEnd and onBtnQuit rely on
// when they close the overlay after the battle is over.
void GameScene::onBtnResume(engine::Ref*) {
    if (GameData::isVSGame()) {
        m_vsPauseShown = false;
    } else {
        GameData::setGameState(GAME_STATE_RUNNING);
        if (ZombieDriver* driver = GameData::getZombieDriver()) driver->resume();
        SoundPlayer::resumeBgm();
    }
    // Kept for the next pause.
    if (m_pauseLayer && m_pauseLayer->getParent()) m_pauseLayer->removeFromParentAndCleanup(true);
    JniUtils::AdMobSetAdViewVisibility(false, 0);
}

// A VS game is ended as a loss and shows the usual banner. A mission can be quit only from the
// pause, and skips the banner.
void GameScene::onBtnQuit(engine::Ref*) {
    if (GameData::isVSGame()) {
        GameData::setGameState(GAME_STATE_OVER);
        if (ZombieDriver* driver = GameData::getZombieDriver()) driver->pause();
        onBtnResume(nullptr);
        // The end time is set before showResult, so it is in place when the result is built.
        if (auto* vs = dynamic_cast<BattleMission*>(GameData::getCurrentMission()))
            vs->setEndTime(WallClock::now());
        showResult();
        return;
    }
    if (GameData::getGameState() != GAME_STATE_PAUSED) return;
    SoundPlayer::cancel(SND_HEART_BEAT);
    GameData::setGameState(GAME_STATE_OVER);
    GameData::setExit(true);
    // Set by hand because this path bypasses showResult. Late battle signals then stop in
    // onBattleEnd, and a call to showResult would return at once, so the way on from the trial
    // offer is marked by m_quitToTrial instead.
    m_resultStarted = true;
    if (isTrialGunInHand()) {
        // The trial gun is offered for sale first; its close goes on to the mission result.
        if (m_pauseLayer && m_pauseLayer->getParent()) m_pauseLayer->removeFromParentAndCleanup(true);
        m_pauseLayer.reset();
        m_quitToTrial = true;
        showTrialLayer(nullptr, 1);
        return;
    }
    // Straight to the mission result, without the banner and without story dialogues.
    showCompleteDlg(m_pauseLayer.get());
}

// In a running VS game the key toggles the overlay, using m_vsPauseShown because the state does
// not change. In a mission it switches between running and paused. After the battle it does
// nothing, yet it still returns true.
bool GameScene::onKeyBackClicked() {
    const GameState state = GameData::getGameState();
    if (GameData::isVSGame() && state == GAME_STATE_RUNNING) {
        if (!m_vsGameOver) {
            if (m_vsPauseShown) {
                onBtnResume(nullptr);
            } else {
                onBtnPause(nullptr);
                m_vsPauseShown = true;
            }
        }
    } else if (state == GAME_STATE_RUNNING) {
        onBtnPause(nullptr);
    } else if (state == GAME_STATE_PAUSED) {
        onBtnResume(nullptr);
    }
    return true;
}

// The stored setting is itself the switch's state, so the sender is not needed and two taps
// restore the first value.
void GameScene::soundSwitchCallback(engine::Ref*) {
    Player::setSoundEnabled(!Player::isSoundEnabled());
}

void GameScene::musicSwitchCallback(engine::Ref*) {
    Player::setMusicEnabled(!Player::isMusicEnabled());
}
