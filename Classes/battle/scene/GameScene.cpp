// The battle scene's life: creation, the build of the battle after loading, the signals it
// receives and the alert banner, and the clean-up. The end of a battle is in GameSceneEnd.cpp,
// touches and the gun views in GameSceneControl.cpp, the head-up display in GameSceneHud.cpp.
#include "battle/scene/GameScene.h"

#include <cstdio>

#include "battle/BaseMission.h"
#include "battle/BulletMark.h"
#include "battle/MissionManager.h"
#include "battle/ShotBullet.h"
#include "battle/gun/GameGun.h"
#include "battle/overlay/BattleResult.h"
#include "battle/overlay/GamePauseLayer.h"
#include "battle/scene/Fog.h"
#include "battle/scene/GameBackground.h"
#include "battle/scene/GameGuideLayer.h"
#include "battle/scene/GameLoadingLayer.h"
#include "battle/scene/GameSceneSignalListener.h"
#include "battle/view/WalkPathControlSignal.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/scheduler/Scheduler.h"
#include "frame/LayoutUtil.h"
#include "frame/RandomManager.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "menu/UIScene.h"
#include "net/cmd/SumariseCmd.h"
#include "vs/BasicReport.h"
#include "vs/BattleMission.h"
#include "vs/ReplayLayer.h"
#include "vs/ReportDriver.h"

namespace {
const char* TAG = "GameScene";
// The gift counters a battle starts with.
const char* const GIFT_KEYS[] = {"grenade", "aid",       "buf_powerup", "buf_f.rate", "buf_cash",
                                 "buf_exp", "buf_fatal", "cash",        "gold"};
}  // namespace

// loadGame indexes both arrays directly with the mission's scene type, so the types must run from
// 0 to 5, and a new one needs an entry in each. The points are in the world node's own
// coordinates, before its scale.
const float GameScene::FOG_X[6] = {1220, 1200, 1347, 1241, 1010, 1655};
const float GameScene::FOG_Y[6] = {609, 700, 635, 710, 730, 693};
// One pointer for the whole class, so that the static preloadResourceList can reach it. init sets
// it and the destructor releases it.
ReportDriver* GameScene::m_pReportDriver = nullptr;

engine::Scene* GameScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    GameScene* layer = GameScene::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    LayoutUtil::layoutParentCenter(layer, 0.f, 0.f);
    return scene;
}

// The new object starts with one reference of its own. A failed init gives it back at once;
// otherwise it goes to the autorelease pool, so the caller must add the scene to a parent or
// retain it.
GameScene* GameScene::create() {
    auto* scene = new GameScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

GameScene::GameScene() : m_summaryInput(std::make_unique<SumariseCmdInput>()) {
    for (const char* key : GIFT_KEYS)
        m_giftCounters[key] = 0;
}

// onExit normally empties the gun slots first, so this loop matters for a scene that goes without
// having been exited. The recorder and the driver are released here and not in onExit.
GameScene::~GameScene() {
    for (GameGun*& gun : m_loadoutGuns) {
        if (gun) gun->release();
        gun = nullptr;
    }
    if (m_recorder) {
        // The scheduler must let go of the recorder before the release below, or it could go on
        // updating a destroyed object.
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(m_recorder);
        // The terminal is cleared only while it still belongs to this recorder; one registered
        // there since then keeps its place. The driver below follows the same rule.
        if (SignalDispatcher::getTerminal(TERM_REPORT) == m_recorder)
            SignalDispatcher::unregisterTerminal(TERM_REPORT);
        m_recorder->release();
        m_recorder = nullptr;
    }
    if (m_pReportDriver) {
        if (SignalDispatcher::getTerminal(TERM_REPORT_DRIVER) == m_pReportDriver)
            SignalDispatcher::unregisterTerminal(TERM_REPORT_DRIVER);
        m_pReportDriver->release();
        m_pReportDriver = nullptr;
    }
    s_hasShowTrialGunBox = false;
}

bool GameScene::init() {
    if (!Layer::init()) return false;
    m_recorder = nullptr;
    m_pReportDriver = nullptr;
    if (GameData::isVSGame()) {
        m_replayLayer = ReplayLayer::create();
        if (m_replayLayer) {
            addChild(m_replayLayer, Z_OVERLAY);
            LayoutUtil::layoutParentRightTop(m_replayLayer, 0.f, 0.f);
        }
        // The driver has to exist before startLoading below, because preloadResourceList asks it
        // for the replayer's sheets. The reference from new is held by the static pointer until
        // the destructor.
        m_pReportDriver = new ReportDriver(m_replayLayer);
        SignalDispatcher::registerTerminal(TERM_REPORT_DRIVER, m_pReportDriver);
    }
    GameData::notifyStart();
    GameLoadingLayer* loading = GameLoadingLayer::create();
    if (loading) {
        addChild(loading, Z_LOADING);
        loading->ignoreAnchorPointForPosition(false);
        LayoutUtil::layoutParentCenter(loading, 0.f, 0.f);
        loading->startLoading();
    }
    GameData::s_isInUI = false;
    GameData::s_backgroundLayer = nullptr;
    return true;
}

void GameScene::preloadResourceList(std::vector<std::string>& names) {
    names.push_back("Images/plist/game.plist");
    if (GameData::isVSGame() && m_pReportDriver) m_pReportDriver->preloadResourceList(names);
    for (int slot = 0; slot < GameData::LOADOUT_SLOTS; ++slot) {
        // An empty loadout slot adds no sheet.
        if (GunData* gun = GameData::getSelectedGun(slot)) {
            char name[40];
            // Single-digit ids are padded: gun 7 gives "Images/game_gun/07.plist". The 40
            // characters are enough for the longest int, which needs 34 with the terminator.
            std::snprintf(name, sizeof name, "Images/game_gun/%02d.plist", gun->getGunID());
            names.push_back(name);
        }
    }
}

// Builds from the back to the front: world and background, the signal listener, fog, the head-up
// display, the gun view, then the VS recorder. Until this has run, the world node, the background
// and the HUD node are null, which is why the signal handlers test them.
void GameScene::loadGame() {
    engine::log(TAG, "*** Game::loadGame() start");
    m_worldNode = engine::Node::create();
    addChild(m_worldNode, Z_WORLD);
    BaseMission* mission = GameData::getCurrentMission();
    m_background = GameBackground::createGameBackground(mission ? mission->getSceneType() : ST_COUNTRY_NIGHT);
    m_windowSize = engine::Director::getInstance()->getWinSize();

    const float scale = GameBackground::worldScaleFor(m_windowSize);
    const engine::Size content = m_background ? m_background->getContentSize() : engine::Size();
    m_worldNode->setContentSize(content);
    m_worldNode->setScale(scale);
    m_worldNode->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // With the anchor at the lower left corner, half the difference between window and scaled
    // content centres the world. A window 1000 wide and a scaled content 1200 wide give x = -100,
    // so the picture reaches 100 beyond each side.
    m_worldNode->setPosition((m_windowSize.width - content.width * scale) / 2.f,
                             (m_windowSize.height - content.height * scale) / 2.f);
    if (m_background) {
        m_background->setAnchorPoint(engine::Vec2(0.f, 0.f));
        m_background->setPosition(0.f, 0.f);
        m_worldNode->addChild(m_background);
    }

    // The listener gets its scene before the terminal is registered, so no signal can arrive while
    // the pointer is still null. onExit undoes the two in reverse order.
    GameSceneSignalListener::s_pGameLayer = this;
    SignalDispatcher::registerTerminal(TERM_GAME, GameSceneSignalListener::create());

    if (mission && mission->hasFog()) {
        const int count = mission->getFogNumber();
        const int scene = mission->getSceneType();
        for (int i = 0; i < count; ++i) {
            Fog* fog = Fog::createFog();
            if (!fog) continue;
            fog->setPosition(FOG_X[scene], FOG_Y[scene]);
            // Spreads the fogs evenly in depth from 0, short of the full distance: three of them
            // stand at 0, 1/3 and 2/3 of the sum. With a count of 0 the loop body never runs, so
            // nothing is divided by zero.
            fog->setZDistance(static_cast<float>(i) * (ZombieView::INIT_Z_DIST + View3D::ZERO_POINT) /
                              static_cast<float>(count));
            m_worldNode->addChild(fog);
            fog->updateZDistance();
            m_fogs.push_back(fog);
        }
    }

    m_hudNode = engine::Node::create();
    addChild(m_hudNode, Z_HUD);
    if (GameData::isVSGame()) {
        createBattleUI();
        if (m_replayLayer) m_replayLayer->createBattleUI();
    } else {
        createUI();
    }
    initGunView();
    updateDefBar();

    if (GameData::isVSGame()) {
        // The recorder takes the world node, so it can be made only after that node exists. This
        // scene keeps the reference from new and gives it back in the destructor.
        m_recorder = new BasicReport(m_worldNode);
        SignalDispatcher::registerTerminal(TERM_REPORT, m_recorder);
    }
    engine::log(TAG, "*** Game::loadGame() done");
}

void GameScene::onExit() {
    Layer::onExit();
    SoundPlayer::cancel(SND_HEART_BEAT);
    // Signals are cut off first, before the guns and the game data they act on are taken down.
    SignalDispatcher::unregisterTerminal(TERM_GAME);
    GameSceneSignalListener::s_pGameLayer = nullptr;
    GameData::clean();
    m_pauseLayer.reset();
    for (GameGun*& gun : m_loadoutGuns) {
        if (!gun) continue;
        // Each gun is cleaned while the scene still holds its reference. Setting the slot to null
        // afterwards keeps the destructor from releasing the gun a second time.
        gun->clean();
        gun->release();
        gun = nullptr;
    }
    if (m_trialGun) m_trialGun->clean();
    m_trialGun.reset();
    // A plain pointer that holds no reference, so it must not outlast the guns let go above.
    m_currentGun = nullptr;
    m_guideHost.reset();
    BulletMark::clean();
    ResourceManager::getInstance()->releaseResources(nullptr);
}

GameGun* GameScene::getLoadoutGun(int slot) const {
    return slot >= 0 && slot < SLOT_COUNT ? m_loadoutGuns[static_cast<std::size_t>(slot)] : nullptr;
}

void GameScene::showReportTime() {
    if (m_battleResult) m_battleResult->showReportTime();
}

void GameScene::endDetach(engine::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

void GameScene::createNextMission() {
    MissionManager::getInstance().createNextMission();
}

// The tutorial counts as play. READY, PAUSED, WON and OVER do not, so a delayed step that asks
// here does nothing in those states.
bool GameScene::isPlaying() {
    const GameState state = GameData::getGameState();
    return state == GAME_STATE_RUNNING || state == GAME_STATE_GUIDE;
}

// ---- signals ----

void GameScene::onSignal(TERMINAL, SIGNAL signal, engine::Ref* payload) {
    // A handler may replace the running scene, as the VS branch of SIG_ENTER_BACKGROUND does. This
    // extra reference keeps the object alive until the switch has returned.
    engine::RefPtr<GameScene> keep(this);
    switch (signal) {
        case SIG_BULLET:
            // A null payload or one of another type makes the cast null, and the signal is then
            // ignored. The other payload cases work the same way.
            if (auto* shot = dynamic_cast<ShotBullet*>(payload)) {
                if (m_background) m_background->onBullet(shot);
                SignalDispatcher::send(TERM_SYSTEM, TERM_REPORT, SIG_BULLET_HIT, shot);
            }
            break;
        case SIG_NEW_ZOMBIE:
            if (auto* view = dynamic_cast<ZombieView*>(payload)) onNewZombie(view);
            break;
        case SIG_ZOMBIE_ATTACK:
            if (auto* view = dynamic_cast<ZombieView*>(payload)) createWound(view);
            break;
        case SIG_NOTIFY_GAME_START:
            onGameStart();
            break;
        case SIG_NOTIFY_MISSION_COMPLETE:
            engine::log(TAG, "*** get signal:SIG_NOTIFY_MISSION_COMPLETE");
            GameData::setGameState(GAME_STATE_WON);
            onBattleEnd(signal);
            break;
        case SIG_NOTIFY_MISSION_FAIL:
            onBattleEnd(signal);
            break;
        case SIG_MISSION_PROCESS:
            updateMissionProcess();
            break;
        case SIG_ALERT:
            onAlert();
            break;
        case SIG_FIRE:
            updateHeatBar();
            break;
        case SIG_HP_CHANGED:
            updateHpBar();
            updateDefBar();
            break;
        case SIG_AMMO_CHANGED:
            updateAmmo();
            onGuideAmmoChanged();
            break;
        case SIG_RELOAD:
            // Starting again from zero makes a reload that follows a broken-off one count its full
            // time. The gun's dot stays hidden until SIG_RELOAD_DONE or SIG_RELOAD_CANCEL brings
            // it back and stops the timer.
            m_reloadElapsed = 0.f;
            if (m_currentGun && m_currentGun->getDot()) m_currentGun->getDot()->setVisible(false);
            schedule(schedule_selector(GameScene::updateReloading));
            break;
        case SIG_RELOAD_DONE:
        case SIG_RELOAD_CANCEL:
            for (engine::Sprite* pip : m_reloadPips)
                if (pip) pip->setVisible(false);
            if (m_currentGun && m_currentGun->getDot()) m_currentGun->getDot()->setVisible(true);
            unschedule(schedule_selector(GameScene::updateReloading));
            break;
        case SIG_PICKUP_GIFT:
            pickupGift();
            break;
        case SIG_ENTER_BACKGROUND:
            if (!GameData::isVSGame()) {
                onBtnPause(nullptr);
            } else if (GameData::getGameState() == GAME_STATE_RUNNING && !m_vsGameOver) {
                // A VS battle cannot wait: leaving it counts as lost.
                if (UIScene* menu = UIScene::createUI(-1))
                    engine::Director::getInstance()->replaceScene(menu);
                // Counted whether or not the menu could be built. The state test above keeps a
                // battle that is already decided from being counted here.
                Player::addBattleLost();
            }
            break;
        case SIG_PURCHASE_CANCEL:
            interceptResult();
            break;
        case SIG_PURCHASE_DONE:
            updateGrenadeCount();
            updateAidCount();
            addReviveCount();
            break;
        case SIG_TRIAL_GUN_BOX:
            if (auto* view = dynamic_cast<ZombieView*>(payload)) showTrialGunBox(view);
            break;
        case SIG_WALK_PATH:
            if (auto* step = dynamic_cast<WalkPathControlSignal*>(payload)) onWalkPath(step);
            break;
        default:
            break;
    }
}

void GameScene::onNewZombie(ZombieView* view) {
    if (!m_worldNode) return;
    if (!view->getParent()) m_worldNode->addChild(view);
    // Fixed objects join the world but are not put on the road, and they do not start the lesson
    // below either.
    if (view->isObject() || !m_background) return;
    if (GameData::isVSGame()) {
        // Two separate statements fix the order of the draws, x before path. C++ leaves the
        // evaluation order of arguments open, so drawing both inside the call could swap them.
        const float x = RandomManager::getPositionNextFloat(false);
        const float path = RandomManager::getPositionNextFloat(false);
        m_background->put(view, x, path);
    } else {
        m_background->put(view, -1.f, -1.f);
    }
    if (m_waitFirstZombie && m_guideHost) {
        // The lesson begins with the first zombie on the road.
        m_waitFirstZombie = false;
        m_guideHost->switchToGuide(GGT_AIM);
        runAction(engine::Sequence::create({
            engine::DelayTime::create(1.f),
            engine::CallFunc::create([this] {
                // The state is asked again after the second has passed, because the player may
                // have paused in the meantime.
                if (GameData::getGameState() == GAME_STATE_GUIDE) showGuide();
            }),
        }));
    }
}

void GameScene::onGuideAmmoChanged() {
    ++m_ammoChanges;
    if (!m_guideMode || m_bulletShown || !m_guideHost) return;
    // Set before the calls below, so that a further change of ammunition, even one they cause,
    // cannot start this step again. The counter above runs on in every battle, with or without a
    // lesson.
    m_bulletShown = true;
    if (m_currentGun) m_currentGun->ceaseFire();
    m_guideHost->switchToGuide(GGT_BULLET);
}

// Moves the zombie by the step and answers through the same signal object: the sender learns from
// its end flag whether the background stopped the zombie. The move comes first, since fix has to
// judge the new position. Flying zombies skip that check and are never reported as stopped, except
// for ZR_BIG_CROW, which is held to the road's limits like a walker.
void GameScene::onWalkPath(WalkPathControlSignal* step) {
    ZombieView* view = step->getZombie();
    if (!view) return;
    view->setPositionX(view->getPositionX() + step->getX());
    bool stopped = false;
    if (m_background && (!view->isFlying() || view->getZombie()->getRace() == ZR_BIG_CROW))
        stopped = m_background->fix(view);
    step->setIsEnd(stopped);
}

void GameScene::onGameStart() {
    engine::log(TAG, "*** on sig SIG_NOTIFY_GAME_START");
    GameData::setGameState(GAME_STATE_RUNNING);
    // The VS clock starts anew here, so the time spent loading does not count towards the battle.
    if (GameData::isVSGame())
        if (auto* vs = dynamic_cast<BattleMission*>(GameData::getCurrentMission())) vs->resetStartTime();
    engine::log(TAG, "*** on sig SIG_NOTIFY_GAME_START done");
    initDialog();
}

void GameScene::onAlert() {
    playAlert(nullptr);
    // The banners appear at each alert during play, but the grenade lesson follows only in a
    // single mission, with a grenade in hand and the lesson not yet finished.
    if (GameData::isVSGame() || Player::getGrenadeCount() <= 0 || Player::isGuideGrenadeFinished()) return;
    m_guideGrenadePending = true;
    runAction(engine::Sequence::create({
        engine::DelayTime::create(5.f),
        engine::CallFunc::create([this] {
            // Over a pause, a result or a revival offer the step is dropped.
            if (isPlaying())
                showGuideGrenade();
            else
                m_guideGrenadePending = false;
        }),
    }));
}

// Each banner starts its successor, and the tag carries its number: null leads to tag 1, then 2,
// then 3, where ALERT_BANNERS ends the chain. The state is tested for each banner, so the chain
// also breaks off when the battle is no longer running.
void GameScene::playAlert(engine::Node* previous) {
    if (GameData::getGameState() != GAME_STATE_RUNNING || !m_hudNode) return;
    if (previous && previous->getTag() >= ALERT_BANNERS) return;
    engine::Sprite* banner = ResourceManager::getInstance()->createSprite(this, "game_alert.png");
    if (!banner) return;
    banner->setTag(previous ? previous->getTag() + 1 : 1);
    banner->setPosition(m_windowSize.width * 0.5f, m_windowSize.height * 0.625f);
    m_hudNode->addChild(banner);
    banner->setScale(10.f);
    banner->setOpacity(128);
    // A banner shrinks from ten times its size in 0.2 s, stands for 0.52 s, calls the next at 0.72
    // s and is removed at 0.92 s. The last 0.2 s cover the successor's shrinking, so the screen
    // has no gap between them. Three banners start at 0, 0.72 and 1.44 s, and the last is gone
    // after about 2.36 s.
    banner->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::FadeIn::create(0.2f), engine::ScaleTo::create(0.2f, 1.f)}),
        engine::DelayTime::create(0.52f),
        engine::CallFuncN::create([this](engine::Node* node) { playAlert(node); }),
        engine::DelayTime::create(0.2f),
        engine::CallFuncN::create([this](engine::Node* node) { endDetach(node); }),
    }));
}
