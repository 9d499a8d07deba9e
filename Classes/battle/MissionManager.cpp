/*
 * Keeps the map's missions twice, as a list of live objects and as numbered slots in the
 * preferences, and changes both together. Start-up fills the list from the slots or makes a first
 * mission; after a battle the mission is looked up in the list, and a won one makes way for new
 * ones in the free slots. A slot is empty when its stored type is -1, and its number is the
 * mission's index, which can differ from its list position. How many missions come depends on the
 * map's size, the opened area's last level and a waiting boss.
 */
#include "battle/MissionManager.h"

#include <algorithm>

#include "battle/BaseMission.h"
#include "battle/BossMission.h"
#include "battle/RescueMission.h"
#include "battle/SurviveMission.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "data/SaveStore.h"
#include "engine/base/Log.h"
#include "frame/Preferences.h"
#include "frame/Utils.h"

const int MissionManager::AREA_LAST_LEVEL[AREA_COUNT] = {25, 65, 125, 235};

namespace {
constexpr const char* TAG = "MissionManager";
constexpr int FIRST_MISSION_POSITION = 2;
constexpr int BOSS_LEVEL_STEP = 5;
// Missions played from which each area opens.
constexpr int AREA_MISSIONS_PLAYED[MissionManager::AREA_COUNT] = {0, 25, 65, 125};

Preferences* store() {
    return Preferences::getInstance();
}

std::string slotKey(const char* format, int slot) {
    return SaveStore::key(format, slot);
}

// A new rescue or survive mission, even odds.
BaseMission* newRescueOrSurvive() {
    if (Utils::randomFraction() < 0.5) return new RescueMission();
    return new SurviveMission();
}
}  // namespace

MissionManager& MissionManager::getInstance() {
    static MissionManager s_instance;
    return s_instance;
}

MissionManager::~MissionManager() = default;

void MissionManager::releaseMissions() {
    m_missions.clear();
    m_currentMissionCount = 0;
}

// ---- Start-up ----

void MissionManager::initData() {
    releaseMissions();
    m_gameMissionArea = SaveStore::getBoundedInt(KEY_GAME_MISSION_AREA, 0, 0, AREA_COUNT - 1);
    if (store()->getBoolForKey(KEY_MISSION_FIRST, true)) {
        // Both start at zero so that nextStage yields stage 1 beginning at level 1; with a draw of
        // 0 it ends at level 5.
        m_currentStage = 0;
        m_stageMaxLevel = 0;
        nextStage();
        saveStageData();
        createFirstMission();
        // Cleared last, once the mission is stored, so a later start finds something to restore.
        store()->setBoolForKey(KEY_MISSION_FIRST, false);
    } else {
        loadStageData();
        m_bossOn = store()->getBoolForKey(KEY_BOSS_ON, false);
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            // A type of -1, also the answer for a slot never written, means an empty slot; its
            // other values may be left over from a mission already gone.
            const int type = store()->getIntForKey(slotKey(KEY_TYPE_N, slot), -1);
            const int level = store()->getIntForKey(slotKey(KEY_LEVEL_N, slot), 0);
            const int typeLevel = store()->getIntForKey(slotKey(KEY_TYPE_LEVEL_N, slot), 0);
            const int stage = store()->getIntForKey(slotKey(KEY_STAGE_N, slot), 0);
            // Values that index tables are read within their ranges (a damaged store).
            const int scene =
                SaveStore::getBoundedInt(slotKey(KEY_SCENE_TYPE_N, slot), 0, 0, SCENE_COUNT - 1);
            const int position =
                SaveStore::getBoundedInt(slotKey(KEY_POSITION_INDEX_N, slot), 0, 0, POSITION_COUNT - 1);
            const int difficulty = SaveStore::getBoundedInt(slotKey(KEY_DIFFICULTY_N, slot), 0, 0,
                                                            BaseMission::DIFFICULTY_COUNT - 1);
            BaseMission* mission = nullptr;
            if (type == MT_RESCUE)
                mission = new RescueMission(level, typeLevel, scene, position, difficulty, stage);
            else if (type == MT_SURVIVE)
                mission = new SurviveMission(level, typeLevel, scene, position, difficulty, stage);
            else if (type == MT_BOSS)
                mission = new BossMission(level, typeLevel, scene, position, stage);
            // Empty slots and unknown types add nothing to the list, so with slots 0 and 2 in use
            // the mission of slot 2 stands at list position 1.
            if (!mission) continue;
            mission->setMissionIndex(
                SaveStore::getBoundedInt(slotKey(KEY_INDEX_N, slot), slot, 0, SLOT_COUNT - 1));
            m_missions.push_back(engine::RefPtr<BaseMission>::adopt(mission));
            ++m_currentMissionCount;
        }
        if (m_missions.empty()) createNewMissions();
    }
    m_currentMissionIndex = 0;
}

void MissionManager::createFirstMission() {
    // Not listed through place, because the marker position is fixed here. Index and position are
    // set before the save, which reads them from the mission.
    auto* mission = new RescueMission(true);
    mission->setMissionIndex(0);
    mission->setPositionIndex(FIRST_MISSION_POSITION);
    saveMissionDetail(0, mission);
    m_missions.push_back(engine::RefPtr<BaseMission>::adopt(mission));
    for (int slot = 1; slot < SLOT_COUNT; ++slot)
        store()->setIntForKey(slotKey(KEY_TYPE_N, slot), -1);
    m_currentMissionCount = 1;
    m_bossOn = false;
    store()->setBoolForKey(KEY_BOSS_ON, false);
}

// ---- The list ----

BaseMission* MissionManager::getMissionByIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(m_missions.size())) {
        engine::log(TAG, "no mission %d on the map", i);
        return nullptr;
    }
    return m_missions[static_cast<std::size_t>(i)].get();
}

// Compares addresses, so another mission with equal values does not count as listed.
int MissionManager::indexOf(const BaseMission* mission) const {
    for (std::size_t i = 0; i < m_missions.size(); ++i)
        if (m_missions[i].get() == mission) return static_cast<int>(i);
    return -1;
}

int MissionManager::getCurrentMaxMissionCount() {
    const int level = BaseMission::getCurrentMissionLevel();
    if (level <= 50) return 4;
    if (level <= 100) return 5;
    return 6;
}

int MissionManager::firstEmptySlot() const {
    // The store decides, not the list. Slots beyond the present maximum are not offered: with room
    // for four, slots 4 and 5 stay out.
    const int max = std::min(getCurrentMaxMissionCount(), SLOT_COUNT);
    for (int slot = 0; slot < max; ++slot)
        if (store()->getIntForKey(slotKey(KEY_TYPE_N, slot), -1) == -1) return slot;
    return -1;
}

void MissionManager::place(BaseMission* mission, int slot) {
    mission->setMissionIndex(slot);
    // Must precede the save, which stores the position under the slot.
    mission->setPositionIndex(getNewMissionPositionIndex());
    saveMissionDetail(slot, mission);
    // The list takes over the reference that new created; the caller's pointer stays usable while
    // the mission is listed.
    m_missions.push_back(engine::RefPtr<BaseMission>::adopt(mission));
    ++m_currentMissionCount;
}

void MissionManager::deleteCurrentMission() {
    if (m_currentMissionIndex >= m_missions.size()) {
        engine::log(TAG, "no mission %u on the map to remove", m_currentMissionIndex);
        return;
    }
    const auto at = m_missions.begin() + static_cast<std::ptrdiff_t>(m_currentMissionIndex);
    // Only the type is reset, in the slot the mission itself names. This comes before the erase,
    // which may drop the last reference to the mission.
    store()->setIntForKey(slotKey(KEY_TYPE_N, (*at)->getMissionIndex()), -1);
    m_missions.erase(at);
    --m_currentMissionCount;
}

void MissionManager::saveMissionDetail(int slot, BaseMission* mission) {
    if (slot < 0 || slot >= SLOT_COUNT || !mission) return;
    store()->setIntForKey(slotKey(KEY_TYPE_N, slot), mission->getMissionType());
    store()->setIntForKey(slotKey(KEY_LEVEL_N, slot), mission->getMissionLevel());
    store()->setIntForKey(slotKey(KEY_TYPE_LEVEL_N, slot), mission->getMissionTypeLevel());
    store()->setIntForKey(slotKey(KEY_STAGE_N, slot), mission->getMissionStage());
    store()->setIntForKey(slotKey(KEY_SCENE_TYPE_N, slot), mission->getSceneType());
    store()->setIntForKey(slotKey(KEY_POSITION_INDEX_N, slot), mission->getPositionIndex());
    store()->setIntForKey(slotKey(KEY_DIFFICULTY_N, slot), mission->getMissionDifficulty());
    store()->setIntForKey(slotKey(KEY_INDEX_N, slot), mission->getMissionIndex());
}

// ---- Stages, areas and positions ----

void MissionManager::saveStageData() {
    store()->setIntForKey(KEY_STAGE, m_currentStage);
    store()->setIntForKey(KEY_STAGE_MIN, m_stageMinLevel);
    store()->setIntForKey(KEY_STAGE_MAX, m_stageMaxLevel);
}

void MissionManager::loadStageData() {
    m_currentStage = store()->getIntForKey(KEY_STAGE, -1);
    m_stageMinLevel = store()->getIntForKey(KEY_STAGE_MIN, -1);
    m_stageMaxLevel = store()->getIntForKey(KEY_STAGE_MAX, -1);
}

void MissionManager::nextStage() {
    const int s = m_currentStage;
    const int max = m_stageMaxLevel;
    m_currentStage = s + 1;
    m_stageMinLevel = max + 1;
    // The terms below use the old stage number. A stage's length is 5, plus 10 for every six
    // stages, plus 0, 7 or 14 in turn for two stages each, plus a draw that spreads wider as a
    // grows. Leaving stage 4 with a maximum of 40 and a draw of 1 gives 40 + 14 + 0 + 1 + 5 = 60,
    // so stage 5 runs from 41 to 60.
    const int a = s / 6;
    const int d = a <= 0  ? Utils::random(-1, 1)
                  : a < 3 ? Utils::random(-2, 2)
                  : a < 5 ? Utils::random(-3, 3)
                          : Utils::random(-4, 4);
    m_stageMaxLevel = max + ((s / 2) % 3) * 7 + 10 * a + d + 5;
}

void MissionManager::openArea(int area) {
    m_gameMissionArea = area;
    store()->setIntForKey(KEY_GAME_MISSION_AREA, area);
    store()->setIntForKey(KEY_REMOVE_FIRE_COUNT, 0);
    store()->setIntForKey(KEY_REMOVE_SMOG_COUNT, 0);
}

void MissionManager::saveGameMissionArea() {
    const int played = Player::getMissionCount();
    int area = 0;
    // Climbs to the highest area reached: 70 missions played pass 25 and 65 but not 125, which
    // gives area 2.
    while (area + 1 < AREA_COUNT && played >= AREA_MISSIONS_PLAYED[area + 1])
        ++area;
    // createNewMissions can open an area ahead of this count, so a lower result is ignored.
    if (area > m_gameMissionArea) openArea(area);
}

int MissionManager::getNewMissionPositionIndex() {
    bool taken[POSITION_COUNT] = {};
    const int max = std::min(getCurrentMaxMissionCount(), SLOT_COUNT);
    for (int slot = 0; slot < max; ++slot) {
        // The type is not asked, so an emptied slot still blocks the position of the mission that
        // left it until another is stored there. A replacement thus appears at a different marker.
        const int position = store()->getIntForKey(slotKey(KEY_POSITION_INDEX_N, slot), -1);
        if (position >= 0 && position < POSITION_COUNT) taken[position] = true;
    }
    std::vector<int> free;
    for (int position = 0; position < POSITION_COUNT; ++position)
        if (!taken[position]) free.push_back(position);
    if (free.empty()) return 0;  // six slots never hold all seven positions
    const int count = static_cast<int>(free.size());
    // The cap keeps the pick inside the list should the fraction reach 1; three free positions and
    // 0.7 give index 2.
    const int pick = std::min(static_cast<int>(Utils::randomFraction() * count), count - 1);
    return free[static_cast<std::size_t>(pick)];
}

// ---- New, won and failed missions ----

void MissionManager::createNewMissions() {
    // Comes first, because the last level read below depends on the opened area.
    saveGameMissionArea();
    const int level = BaseMission::getCurrentMissionLevel();
    const int last = AREA_LAST_LEVEL[m_gameMissionArea];
    // The campaign waits at the end of an area for the next one to open.
    if (level == last + 1 && m_currentMissionCount > 0) return;

    const int max = getCurrentMaxMissionCount();
    const int count = m_currentMissionCount;
    const int free = max - count;
    // The smallest draw still brings the map to two missions: 2 when it is empty, 1 with one
    // listed, 0 from two on.
    const int low = count < 3 ? 2 - count : 0;
    // Draws from low to free. With room for four and one mission listed, free is 3 and low is 1,
    // so a fraction of 0.5 gives 1 + 1 = 2.
    int n = static_cast<int>(Utils::randomFraction() * (free - low + 1)) + low;
    n = std::min(n, free);
    if (last < level + n && Player::getMissionCount() < UNLIMITED_MISSION_COUNT) {
        // The levels left up to the area's end, both ends counted: a last level of 25 and a
        // present level of 24 leave 2, so a draw of 3 is cut to 2.
        const int cut = last - level + 1;
        if (count == 0 && cut <= 0) {
            // An empty map that the area's end would keep empty for good: the next area opens.
            if (m_gameMissionArea + 1 < AREA_COUNT) openArea(m_gameMissionArea + 1);
        } else {
            // With missions still listed this can be negative, and the loop then adds nothing.
            n = cut;
        }
    }
    for (int i = 0; i < n; ++i) {
        const int slot = firstEmptySlot();
        if (slot < 0) break;
        BaseMission* mission;
        // The level is read again on each pass, since a new mission can move it; a multiple of 5
        // brings a boss.
        if (BaseMission::getCurrentMissionLevel() % BOSS_LEVEL_STEP == 0) {
            mission = new BossMission();
            m_bossOn = true;
            store()->setBoolForKey(KEY_BOSS_ON, true);
        } else {
            mission = newRescueOrSurvive();
        }
        place(mission, slot);
        // A mission that reaches the stage's last level closes the stage: with a maximum of 5,
        // placing level 5 starts the stage that begins at 6.
        if (mission->getMissionLevel() >= m_stageMaxLevel) {
            nextStage();
            saveStageData();
        }
    }
}

void MissionManager::createNextMission() {
    // Held while it leaves the list.
    const engine::RefPtr<BaseMission> won(GameData::getCurrentMission());
    const int at = indexOf(won.get());
    if (at < 0) return;
    m_currentMissionIndex = static_cast<unsigned>(at);
    if (won->getMissionType() == MT_BOSS) {
        Player::addBossCount();
        // Lowered before new missions are made, because one of them may be a boss and raise the
        // flag again.
        m_bossOn = false;
        store()->setBoolForKey(KEY_BOSS_ON, false);
        deleteCurrentMission();
        createNewMissions();
    } else {
        deleteCurrentMission();
        // No new mission while a boss waits.
        if (!m_bossOn) createNewMissions();
    }
}

void MissionManager::notifyMissionFail(BaseMission* mission) {
    // Held while the map changes: a full map may remove the failed mission itself.
    const engine::RefPtr<BaseMission> failed(mission);
    const int at = indexOf(mission);
    if (at < 0) return;
    // A single listed mission stops this: one not failed, one at level 1 or below, or one at
    // difficulty 0. The copy made below has difficulty 0, so no second one comes while it is
    // listed.
    for (const engine::RefPtr<BaseMission>& listed : m_missions)
        if (listed->getMissionDifficulty() <= 0 || !listed->lastPlayFailed() ||
            listed->getMissionLevel() <= 1)
            return;
    m_currentMissionIndex = static_cast<unsigned>(at);
    // A full map holds at least four missions, so if a failed boss stands at list position 0,
    // there is a mission at 1 to remove instead.
    if (m_currentMissionCount >= getCurrentMaxMissionCount()) {
        // A failed boss stays; another mission makes room.
        if (mission->getMissionType() == MT_BOSS) m_currentMissionIndex = m_currentMissionIndex == 0 ? 1 : 0;
        deleteCurrentMission();
    }
    const int slot = firstEmptySlot();
    if (slot < 0) {
        engine::log(TAG, "no free slot for an easier mission");
        return;
    }
    const int level = mission->getMissionLevel();
    const int typeLevel = mission->getMissionTypeLevel();
    const int scene = mission->getSceneType();
    // Level, type level and scene are kept while the difficulty falls to 0. The position 0 is a
    // filler, as place draws the real one. This constructor leaves the stored type level and scene
    // sequence alone.
    BaseMission* easier =
        Utils::randomFraction() < 0.5
            ? static_cast<BaseMission*>(new RescueMission(level, typeLevel, scene, 0, 0, m_currentStage))
            : new SurviveMission(level, typeLevel, scene, 0, 0, m_currentStage);
    // The older missions must be lost again before they count as failed.
    for (const engine::RefPtr<BaseMission>& listed : m_missions)
        listed->setPlayFailed(false);
    place(easier, slot);
}
