/*
 * Builds and takes down the surroundings of a data test: Java backend, wall clock, file paths, log
 * capture, tuning tables and player profile. Much of this is static or a singleton, so TearDown
 * releases the battle state and puts shared services back before the next test. The Java backend
 * goes in early and comes out last, as the profile and the saved values are reached through it.
 */
#include "DataTest.h"

#include <cstring>
#include <ctime>

#include "battle/BaseMission.h"
#include "battle/BaseZombie.h"
#include "data/GameData.h"
#include "data/GunProperty.h"
#include "data/LotteryManager.h"
#include "data/Player.h"
#include "data/WallClock.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "frame/Settings.h"
#include "frame/SignalDispatcher.h"

void DataTest::SetUp() {
    EngineTest::SetUp();
    m_scope = std::make_unique<platform::ScopedJavaBackend>(m_java);
    m_wallNow = localTime(2024, 3, 14, 15);
    WallClock::setSource([this] { return m_wallNow; });
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({BC_RESOURCE_DIR});
    files->setWritablePath(m_writable.path());
    Settings::getInstance()->load();
    engine::setLogSink([this](const char*, const std::string& line) { m_log.push_back(line); });
    // The tables are emptied before the profile starts, so nothing left by an earlier test can
    // reach it.
    resetTuningData();
    GameData::s_WriteablePath = files->getWritablePath();
    startProfile();
}

void DataTest::TearDown() {
    GameData::clean();
    GameData::deleteBattleMission();
    GameData::releaseGuns();
    GameData::clearBuffer();
    GameData::setBattleGame(false);
    SignalDispatcher::destroyInstance();
    // The source captures this fixture and must not outlive it.
    WallClock::setSource(nullptr);
    engine::FileUtils::getInstance()->reset();
    EngineTest::TearDown();
    m_scope.reset();
}

// std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
int64_t DataTest::localTime(int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

void DataTest::overlayResources(const std::string& folder) {
    // The call sets the whole path, so a second overlay replaces the first. A file missing from
    // the folder is still found in the pack.
    engine::FileUtils::getInstance()->setSearchPaths({folder, BC_RESOURCE_DIR});
}

void DataTest::resetTuningData() {
    std::memset(GUN_PROPERTY, 0, sizeof GUN_PROPERTY);
    std::memset(BATTLE_GUN_PROPERTY, 0, sizeof BATTLE_GUN_PROPERTY);
    BaseZombie::initHp(JsonNode::object(), false);
    BaseZombie::initHp(JsonNode::object(), true);
    BaseMission::initConfig(JsonNode::object(), false);
    std::fill(std::begin(BaseMission::s_fPerMinScale), std::end(BaseMission::s_fPerMinScale), 0.f);
    const int defaults[LotteryManager::SECTOR_COUNT] = {7, 10, 400, 200, 80, 2, 1, 100};
    std::copy(std::begin(defaults), std::end(defaults), LotteryManager::m_lotteryProbabilities);
    GameData::s_battleDataRead = false;
    GameData::s_iDataVersion = 0;
    GameData::s_fBattleWinScale = 1.0f;
    GameData::s_fBattleLoseScale = 0.4f;
    GameData::s_isPkgNameChanged = false;
    GameData::s_isApkExpired = false;
    GameData::s_newPkgName.clear();
    GameData::s_pkgName.clear();
}

void DataTest::startProfile() {
    Player::init();
}

bool DataTest::logged(const std::string& text) const {
    return loggedCount(text) > 0;
}

// Counts lines, not occurrences: a line holding the text twice adds one.
int DataTest::loggedCount(const std::string& text) const {
    int count = 0;
    for (const std::string& line : m_log)
        if (line.find(text) != std::string::npos) ++count;
    return count;
}
