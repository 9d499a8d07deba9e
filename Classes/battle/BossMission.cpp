/*
 * Runs a mission that is won by killing one boss. The constructors settle the level, scene and
 * difficulty before init picks the ordinary zombies and the boss race; a tick then brings the boss
 * in, and its death reports the win. m_bossView links these steps: it is empty before the boss
 * enters and after it dies, and the progress reads 0 then.
 */
#include "battle/BossMission.h"

#include "battle/MissionManager.h"
#include "battle/ZombieDriver.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "data/SaveStore.h"
#include "frame/Preferences.h"
#include "frame/SignalDispatcher.h"
#include "frame/Utils.h"

BossMission::BossMission() {
    loadMissionLevel();
    Preferences* store = Preferences::getInstance();
    m_typeLevel = store->getIntForKey(KEY_LEVEL, 1);
    setScene(SaveStore::getBoundedInt(KEY_SCENE_TYPE, 0, 0, SCENE_COUNT - 1));
    m_difficulty = BOSS_DIFFICULTY;
    // Stored at once, so the next new boss mission takes the following level. The scene works the
    // same way: this mission uses the stored one and draws one for its successor.
    store->setIntForKey(KEY_LEVEL, m_typeLevel + 1);
    const int open = MissionManager::getInstance().getGameMissionArea() + 3;
    int next = static_cast<int>(Utils::randomFraction() * open);
    // In area 0 three scenes are open, and a fraction of 0.5 gives scene 1. The cap covers a
    // fraction of exactly 1, which would give 3.
    if (next >= open) next = open - 1;
    store->setIntForKey(KEY_SCENE_TYPE, next);
    init();
}

BossMission::BossMission(int level, int typeLevel, int scene, int position, int stage) {
    m_missionLevel = level;
    m_typeLevel = typeLevel;
    setScene(scene);
    m_positionIndex = position;
    m_missionStage = stage;
    m_difficulty = BOSS_DIFFICULTY;
    init();
}

BossMission::~BossMission() = default;

void BossMission::init() {
    m_missionType = MT_BOSS;
    setMissionCoinReward();
    // Has to come before the boss is put into m_missionZombie, because it clears that field and
    // may fill it with a newly sighted zombie. It reads m_difficulty for the weights, so the
    // constructors set that first.
    setZombieRaces();
    chooseBossRace();
    initMissionData();
    // The loading screen presents the boss in place of a newly sighted zombie.
    m_missionZombie =
        engine::RefPtr<BaseZombie>::adopt(new BaseZombie(m_bossRace, ZA_NONE, ZT_BOSS, ZAT_MELEE));
    m_newType = 0;
}

void BossMission::chooseBossRace() {
    const int kills = Player::getBossCount();
    switch (MissionManager::getInstance().getGameMissionArea()) {
        case 0:
            m_bossRace = ZR_SHIELD_BOSS;
            break;
        case 1: {
            const double r = Utils::randomFraction();
            m_bossRace = r > 0.5 ? ZR_HAMMER_MAN : ZR_SHIELD_BOSS;
            if (kills == 5) m_bossRace = ZR_HAMMER_MAN;
            break;
        }
        case 2: {
            const double r = Utils::randomFraction();
            m_bossRace = r < 0.3 ? ZR_SHIELD_BOSS : r < 0.6 ? ZR_BIG_CROW : ZR_HAMMER_MAN;
            break;
        }
        default: {
            const double r = Utils::randomFraction();
            m_bossRace = r < 0.25   ? ZR_HAMMER_MAN
                         : r < 0.5  ? ZR_BIG_CROW
                         : r < 0.75 ? ZR_MALE_GUN
                                    : ZR_SHIELD_BOSS;
            if (kills == 25 || kills == 46) m_bossRace = ZR_MALE_GUN;
            break;
        }
    }
}

void BossMission::reset() {
    BaseMission::reset();
    m_bossView.reset();
}

int BossMission::getProcessTotal() {
    if (!m_bossView) return 0;
    return Utils::round(m_bossView->getZombie()->getTotalHp());
}

int BossMission::getProcessComplete() {
    if (!m_bossView) return 0;
    const BaseZombie* boss = m_bossView->getZombie();
    return Utils::round(boss->getTotalHp() - boss->getHp());
}

void BossMission::onTick() {
    BaseMission::onTick();
    // After the win no second boss comes.
    if (m_completed || m_bossView) return;
    auto boss = engine::RefPtr<BaseZombie>::adopt(new BaseZombie(m_bossRace, ZA_NONE, ZT_BOSS, ZAT_MELEE));
    // The constructor computed for difficulty 2; this recomputes for difficulty 4, so the boss
    // factors apply and the 1.5 factor does not.
    boss->reinitData(m_missionLevel, m_difficulty, false);
    ZombieView* view = ZombieView::createZombieView(boss.get(), false, true);
    // m_bossView stays empty here, so the next tick tries again.
    if (!view) return;
    m_bossView = view;
    SignalDispatcher::send(TERM_MISSION, TERM_ZOMBIE_DRIVER, SIG_NEW_ZOMBIE, view);
}

void BossMission::onKill(ZombieView* view) {
    BaseMission::onKill(view);
    if (!view || view != m_bossView.get()) return;
    // The others stop while the boss falls; its death plays on.
    if (ZombieDriver* driver = GameData::getZombieDriver()) driver->pause();
    notifyWin();
    view->resume();
    // Let go last, since view is still used just above.
    m_bossView.reset();
}
