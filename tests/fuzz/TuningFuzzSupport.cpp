/*
 * Sets the game's static tuning tables to known values and then runs the gun and lottery
 * calculations on whatever has been loaded into them. setUpTuning comes first, as it creates the
 * folders' paths and loads Settings. resetTuning puts the shared state back, so that one input
 * does not colour the next, and exerciseGuns calls the getters for their effects alone.
 */
#include "TuningFuzzSupport.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "FuzzSupport.h"
#include "battle/BaseMission.h"
#include "battle/BaseZombie.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/GunProperty.h"
#include "data/LotteryManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "frame/Settings.h"

namespace fuzz_support {

const std::string& tuningPackDir() {
    static const std::string s_dir = scratchDir() + "pack/";
    return s_dir;
}

void setUpTuning() {
    quietLogs();
    std::filesystem::create_directories(tuningPackDir());
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The scratch pack stands ahead of the resource folder, so in a search in this order a file
    // written there hides the one of the same name.
    files->setSearchPaths({tuningPackDir(), BC_RESOURCE_DIR});
    files->setWritablePath(scratchDir() + "data/");
    Settings::getInstance()->load();
    GameData::s_WriteablePath = files->getWritablePath();
}

void resetTuning(bool rereadBattle) {
    std::memset(GUN_PROPERTY, 0, sizeof GUN_PROPERTY);
    if (rereadBattle) std::memset(BATTLE_GUN_PROPERTY, 0, sizeof BATTLE_GUN_PROPERTY);
    BaseZombie::initHp(JsonNode::object(), false);
    if (rereadBattle) BaseZombie::initHp(JsonNode::object(), true);
    BaseMission::initConfig(JsonNode::object(), false);
    std::fill(std::begin(BaseMission::s_fPerMinScale), std::end(BaseMission::s_fPerMinScale), 0.f);
    const int defaults[LotteryManager::SECTOR_COUNT] = {7, 10, 400, 200, 80, 2, 1, 100};
    std::copy(std::begin(defaults), std::end(defaults), LotteryManager::m_lotteryProbabilities);
    // The flag is cleared together with the battle tables above. When rereadBattle is false both
    // are kept, so battle data read earlier stays in use.
    if (rereadBattle) GameData::s_battleDataRead = false;
    GameData::s_iDataVersion = 0;
    GameData::s_isPkgNameChanged = false;
    GameData::s_isApkExpired = false;
}

const std::string& tuningSalt() {
    // Read once and then kept, so the first call has to come after setUpTuning has loaded
    // Settings.
    static const std::string s_salt = Settings::getInstance()->getString(Settings::GAME_DATA_SALT);
    return s_salt;
}

void exerciseGuns() {
    for (int id = GUN_FIRST; id <= GUN_LAST; ++id) {
        GunData* gun = GunData::create(static_cast<GUN_ID>(id));
        // An id within the range may still have no gun, and create then returns null.
        if (!gun) continue;
        for (int level = 0; level <= GUN_MAX_LEVEL; ++level) {
            for (bool vs : {false, true}) {
                gun->setLevel(level, vs);
                gun->getMagazineSize();
                gun->getDamageStarCount();
                gun->getFatalRateStarCount();
                gun->getFiringRateStarCount();
                gun->getReloadTimeStarCount();
                GunData::reloadSoundCount(gun->getReloadTime());
            }
        }
        gun->loadData();
        gun->getUpgradeCash();
        gun->getNextDamageStarCount();
        gun->getNextFatalRateStarCount();
        gun->getNextFiringRateStarCount();
        gun->getNextReloadTimeStarCount();
        gun->getBaseDamageStarCount();
        gun->getBaseFatalRateStarCount();
        gun->getBaseFiringRateStarCount();
        gun->getBaseReloadTimeStarCount();
        gun->getCooldownFullPrice();
        // Half heated, so that the price below is worked out for a value between the two ends.
        gun->setOverheatPercent(50.f);
        gun->getCooldownPrice();
        gun->calcOverHeatPercent();
    }
    LotteryManager::getTotalProbability();
    // Drops the objects autoreleased during the loop, which would otherwise pile up from one run
    // to the next.
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace fuzz_support
