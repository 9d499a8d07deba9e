/*
 * Benchmarks use these helpers to bring a launched game into its first battle. The mission is
 * stored in MissionManager and GameData before the scene is created; then frames run until the
 * game's terminal is registered, and the GameScene is looked up under the running scene.
 */
#include "bench/support/FirstBattle.h"

#include <string>

#include "battle/BaseMission.h"
#include "battle/MissionManager.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "frame/SignalDispatcher.h"

namespace bench {

using namespace engine;

namespace {

// The GameScene is a child of the running scene, not the scene itself, so the children are
// searched by type.
GameScene* runningGameScene() {
    Scene* running = Director::getInstance()->getRunningScene();
    if (!running) return nullptr;
    for (Node* child : running->getChildren())
        if (auto* scene = dynamic_cast<GameScene*>(child)) return scene;
    return nullptr;
}

}  // namespace

LaunchOptions battleLaunch(bool offscreen) {
    LaunchOptions launch;
    launch.offscreen = offscreen;
    launch.framesAfterLaunch = 1;
    return launch;
}

void quietReturningPlayer() {
    setLogSink([](const char*, const std::string&) {});
    Player::setSoundEnabled(false);
    Player::setMusicEnabled(false);
    for (void (*learnt)() : {Player::finishGuideMission, Player::finishGuideGrenade, Player::finishGuideAid,
                             Player::finishGuideOverheat, Player::finishGuideShotHead})
        learnt();
}

FirstBattle startFirstBattle(GameLaunch& launch) {
    FirstBattle battle;
    battle.mission = MissionManager::getInstance().getMissionByIndex(0);
    GameData::setBattleGame(false);
    MissionManager::getInstance().setCurrentMissionIndex(0);
    GameData::setCurrentMission(battle.mission);
    GameData::resetGunMissionBullet();
    Director::getInstance()->replaceScene(GameScene::scene());
    // The limit of 2000 frames, about 33 s on the launch's clock, keeps a battle that never comes
    // up from looping forever; the scene found afterwards may then be null.
    for (int i = 0; i < 2000 && !SignalDispatcher::getTerminal(TERM_GAME); ++i)
        launch.frame();
    battle.scene = runningGameScene();
    return battle;
}

}  // namespace bench
