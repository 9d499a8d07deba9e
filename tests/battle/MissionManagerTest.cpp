/*
 * Plays the campaign map through its manager: the random draws are scripted, a mission is made
 * current and then won or failed, and both the mission list and the stored keys are checked. The
 * manager is a singleton, so a test first fills or clears the store and then calls initData, which
 * starts a new game or restores the stored one. A win needs the mission set in GameData before
 * createNextMission runs. A failure takes two steps, the fail signal that marks the mission and
 * notifyMissionFail that lets the map react.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "MissionTest.h"
#include "battle/MissionManager.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "frame/SignalDispatcher.h"
#include "vs/BattleMission.h"

namespace {

class MissionManagerTest : public MissionTest {
protected:
    MissionManager& map() { return MissionManager::getInstance(); }
    std::vector<BaseMission*> listed() {
        std::vector<BaseMission*> missions;
        // The index here is the place in the list, not the storage slot; getMissionIndex gives the
        // slot. The two differ once a lower slot is empty.
        for (int i = 0; i < map().getCurrentMissionCount(); ++i)
            missions.push_back(map().getMissionByIndex(i));
        return missions;
    }
    int storedType(int slot) const { return m_java->intAt(SaveStore::key(MissionManager::KEY_TYPE_N, slot)); }

    // A new game whose first mission is won; the count of new missions comes from the draw.
    void winFirstMission(double countDraw) {
        // initData draws numbers of its own, so the script is set after it; otherwise the new game
        // would use up the draw meant for the count.
        map().initData();
        GameData::setCurrentMission(map().getMissionByIndex(0));
        drawScript({drawOf(countDraw)});
        map().createNextMission();
    }
    // The mission's battle ends in the player's death.
    static void die(BaseMission* mission) {
        // The signal names no mission, so the one that died has to be current before it is sent.
        // This only marks the failure; the map reacts when notifyMissionFail is called.
        GameData::setCurrentMission(mission);
        SignalDispatcher::send(TERM_SYSTEM, TERM_MISSION, SIG_NOTIFY_MISSION_FAIL);
    }
    void win(BaseMission* mission, double countDraw = 0.0) {
        GameData::setCurrentMission(mission);
        drawScript({drawOf(countDraw)});
        map().createNextMission();
    }
    // What the store keeps of a mission.
    using Stored = std::tuple<int, int, int, int, int, int, int, int>;
    static Stored stored(const BaseMission* m) {
        return {m->getMissionIndex(),      m->getMissionType(), m->getMissionLevel(),
                m->getMissionTypeLevel(),  m->getSceneType(),   m->getPositionIndex(),
                m->getMissionDifficulty(), m->getMissionStage()};
    }
    // Sorted, with the slot as the first field, so two maps compare equal whatever order their
    // missions are listed in.
    std::vector<Stored> storedMap() {
        std::vector<Stored> all;
        for (BaseMission* m : listed())
            all.push_back(stored(m));
        std::sort(all.begin(), all.end());
        return all;
    }
};

TEST_F(MissionManagerTest, ANewGameOffersOneRescueMission) {
    for (long stageDraw : {0L, 1L, 2L}) {
        SCOPED_TRACE(stageDraw);
        // Without an empty store the second round would restore the game of the first instead of
        // starting a new one.
        m_java->values.clear();
        drawAlways(stageDraw);
        map().initData();
        ASSERT_EQ(map().getCurrentMissionCount(), 1);
        const BaseMission* first = map().getMissionByIndex(0);
        EXPECT_EQ(first->getMissionType(), MT_RESCUE);
        EXPECT_EQ(first->getMissionLevel(), 1);
        EXPECT_EQ(first->getMissionDifficulty(), 1);
        EXPECT_EQ(first->getPositionIndex(), 2);
        EXPECT_EQ(first->getMissionIndex(), 0);
        EXPECT_EQ(first->getMissionStage(), 1);
        EXPECT_EQ(map().getCurrentStage(), 1);
        EXPECT_EQ(map().getCurrentStageMinLevel(), 1);
        EXPECT_EQ(map().getCurrentStageMaxLevel(), 4 + stageDraw) << "levels 1 to 4-6";
        EXPECT_EQ(storedType(0), MT_RESCUE);
        for (int slot = 1; slot < MissionManager::SLOT_COUNT; ++slot)
            EXPECT_EQ(storedType(slot), -1);
        // With this flag off, the next initData restores the stored map.
        EXPECT_FALSE(m_java->boolAt(MissionManager::KEY_MISSION_FIRST));
        // The stored total is the level the next new mission gets: the first mission took 1, so 2
        // is next.
        EXPECT_EQ(m_java->intAt(BaseMission::KEY_MISSION_TOTAL_LEVEL), 2);
        EXPECT_EQ(map().getMissionByIndex(1), nullptr);
    }
}

TEST_F(MissionManagerTest, WinningTheOnlyMissionGivesTwoToFourNewOnes) {
    struct Case {
        double draw;
        int count;
    };
    // The counts fit 2 plus the whole part of 3 x draw: 0.5 gives 1.5, so 2 + 1 = 3, and 0.99
    // gives 2.97, so 2 + 2 = 4.
    for (const Case& c : {Case{0.0, 2}, Case{0.5, 3}, Case{0.99, 4}}) {
        SCOPED_TRACE(c.count);
        m_java->values.clear();
        winFirstMission(c.draw);
        const std::vector<BaseMission*> missions = listed();
        ASSERT_EQ(missions.size(), static_cast<std::size_t>(c.count));
        std::set<int> positions;
        for (std::size_t i = 0; i < missions.size(); ++i) {
            EXPECT_EQ(missions[i]->getMissionLevel(), static_cast<int>(i) + 2);
            // The won mission stood in slot 0. Its slot is free again before the new ones are
            // placed, so they start from 0.
            EXPECT_EQ(missions[i]->getMissionIndex(), static_cast<int>(i))
                << "the first empty slots, in turn";
            EXPECT_EQ(storedType(static_cast<int>(i)), missions[i]->getMissionType());
            positions.insert(missions[i]->getPositionIndex());
        }
        EXPECT_EQ(positions.size(), missions.size()) << "one marker per position";
        // The slot after the last new mission still holds -1, the mark of an empty slot.
        EXPECT_EQ(storedType(c.count), -1);
    }
}

TEST_F(MissionManagerTest, ALevelOfFiveMakesABossAndOtherWinsOnlyRemoveWhileItWaits) {
    winFirstMission(0.99);  // levels 2, 3, 4 and 5
    std::vector<BaseMission*> missions = listed();
    ASSERT_EQ(missions.size(), 4u);
    // The list runs in level order here, so entry 3 is the level 5 mission.
    EXPECT_EQ(missions[3]->getMissionType(), MT_BOSS);
    EXPECT_EQ(missions[3]->getMissionDifficulty(), 4);
    EXPECT_TRUE(map().isBossOn());
    EXPECT_EQ(map().getCurrentStage(), 2) << "level 4 ended the first stage (4 levels)";
    EXPECT_EQ(missions[3]->getMissionStage(), 2);

    // With no boss waiting, even the lowest draw would bring a new mission. Here the count just
    // falls from 4 to 3, and then to 2.
    win(missions[0]);
    EXPECT_EQ(map().getCurrentMissionCount(), 3);
    EXPECT_EQ(storedType(0), -1);
    win(missions[1]);
    EXPECT_EQ(map().getCurrentMissionCount(), 2) << "no new mission while the boss waits";

    // Only the level 4 mission is left beside the boss. The draw of 0.99 brings three more, levels
    // 6, 7 and 8, listed behind it.
    win(missions[3], 0.99);
    EXPECT_FALSE(map().isBossOn());
    EXPECT_FALSE(m_java->boolAt(MissionManager::KEY_BOSS_ON));
    EXPECT_EQ(Player::getBossCount(), 1);
    missions = listed();
    ASSERT_EQ(missions.size(), 4u) << "the one left and 1 to 3 new ones";
    EXPECT_EQ(missions[1]->getMissionLevel(), 6);
    EXPECT_EQ(missions[3]->getMissionLevel(), 8);
}

TEST_F(MissionManagerTest, FailingEveryMissionAddsOneEasierCopyOnce) {
    winFirstMission(0.5);  // levels 2, 3 and 4
    std::vector<BaseMission*> missions = listed();
    ASSERT_EQ(missions.size(), 3u);
    // The first two calls find missions that have not failed yet and add nothing. The third finds
    // all three marked and copies the mission it was called for, so the copy is compared with
    // missions[2], level 4.
    for (BaseMission* m : missions) {
        die(m);
        map().notifyMissionFail(m);
    }
    const std::vector<BaseMission*> after = listed();
    ASSERT_EQ(after.size(), 4u);
    const BaseMission* easier = after.back();
    EXPECT_EQ(easier->getMissionDifficulty(), 0);
    EXPECT_EQ(easier->getMissionLevel(), missions[2]->getMissionLevel());
    EXPECT_EQ(easier->getMissionTypeLevel(), missions[2]->getMissionTypeLevel());
    EXPECT_EQ(easier->getSceneType(), missions[2]->getSceneType());
    EXPECT_EQ(easier->getMissionIndex(), 3);
    EXPECT_EQ(m_java->intAt(SaveStore::key(MissionManager::KEY_DIFFICULTY_N, 3)), 0);
    for (const BaseMission* m : after)
        EXPECT_FALSE(m->lastPlayFailed()) << "the failed marks are cleared";

    // The easier copy fails here as well, so every listed mission is marked again.
    for (BaseMission* m : after) {
        die(m);
        map().notifyMissionFail(m);
    }
    EXPECT_EQ(map().getCurrentMissionCount(), 4) << "not again while the easier one is listed";
}

TEST_F(MissionManagerTest, OnAFullMapAFailedBossStaysAndAnotherMissionMakesRoom) {
    winFirstMission(0.99);  // levels 2, 3, 4 and the boss at 5
    const std::vector<BaseMission*> missions = listed();
    ASSERT_EQ(missions.size(), 4u);
    // The map drops this mission below. Holding a reference keeps its address from being reused,
    // so the search by pointer cannot match a newly made mission by chance.
    const engine::RefPtr<BaseMission> first = missions[0];
    // All four are marked first, so a single notifyMissionFail, for the boss, is enough to bring
    // the easier copy.
    for (BaseMission* m : missions)
        die(m);
    map().notifyMissionFail(missions[3]);
    const std::vector<BaseMission*> after = listed();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(std::count(after.begin(), after.end(), first.get()), 0) << "the first listed made room";
    EXPECT_EQ(std::count(after.begin(), after.end(), missions[3]), 1);
    // The copy keeps the boss's level, 5, but has difficulty 0 and another type. It takes slot 0,
    // where the level 2 mission stood, yet comes last in the list.
    EXPECT_EQ(after.back()->getMissionLevel(), 5);
    EXPECT_EQ(after.back()->getMissionDifficulty(), 0);
    EXPECT_NE(after.back()->getMissionType(), MT_BOSS);
    EXPECT_EQ(after.back()->getMissionIndex(), 0) << "in the slot it freed";
}

TEST_F(MissionManagerTest, ARestartRestoresTheSameMap) {
    winFirstMission(0.5);
    const std::vector<Stored> before = storedMap();
    const int stage = map().getCurrentStage();
    const int maxLevel = map().getCurrentStageMaxLevel();
    ASSERT_EQ(before.size(), 3u);
    // The store is left as the win wrote it, so this call takes the restore path rather than
    // starting a new game.
    map().initData();
    EXPECT_EQ(storedMap(), before);
    EXPECT_EQ(map().getCurrentStage(), stage);
    EXPECT_EQ(map().getCurrentStageMaxLevel(), maxLevel);
    EXPECT_EQ(map().getCurrentMissionIndex(), 0u);
}

TEST_F(MissionManagerTest, ADeathThenARevivalAndAWinLeavesNoEasierCopy) {
    winFirstMission(0.5);
    const std::vector<BaseMission*> missions = listed();
    ASSERT_EQ(missions.size(), 3u);
    die(missions[0]);
    die(missions[1]);
    die(missions[2]);  // the last one dies, is revived and wins
    EXPECT_EQ(map().getCurrentMissionCount(), 3) << "a death alone does not change the map";
    // Two missions are left and two new ones fill the map to four, although the same draw brings
    // three when only one is left.
    win(missions[2], 0.99);
    const std::vector<BaseMission*> after = listed();
    EXPECT_EQ(after.size(), 2u + 2u);
    // All three missions were marked as failed, but the last one ended in a win, so no copy of
    // difficulty 0 may appear.
    for (const BaseMission* m : after)
        EXPECT_NE(m->getMissionDifficulty(), 0);
}

TEST_F(MissionManagerTest, AMissionOffTheMapChangesNothing) {
    winFirstMission(0.5);
    const std::vector<Stored> before = storedMap();
    // A VS mission is never in the manager's list, so neither a win nor a failure of it may touch
    // the campaign.
    auto vs = engine::RefPtr<BattleMission>::adopt(new BattleMission());
    GameData::setCurrentMission(vs.get());
    map().createNextMission();
    map().notifyMissionFail(vs.get());
    EXPECT_EQ(storedMap(), before);

    // A second call for a mission already replaced is ignored too.
    BaseMission* won = listed()[0];
    // The map lets go of the mission at the first win. This reference keeps it alive, because the
    // second win passes the same pointer again.
    const engine::RefPtr<BaseMission> held(won);
    win(won, 0.0);
    const std::vector<Stored> once = storedMap();
    // The high draw would bring several new missions, so a wrongly accepted second win would show
    // in the comparison.
    win(won, 0.99);
    EXPECT_EQ(storedMap(), once);
}

TEST_F(MissionManagerTest, AtTheEndOfAnAreaTheCampaignWaitsUnlessTheMapIsEmpty) {
    // Writes a campaign in progress straight into the store and loads it. Player::init comes
    // before initData so that the count of missions played is read from the new store first.
    const auto storeMap = [&](int missions) {
        m_java->values.clear();
        setBool(MissionManager::KEY_MISSION_FIRST, false);
        setInt(MissionManager::KEY_STAGE, 5);
        setInt(MissionManager::KEY_STAGE_MIN, 22);
        setInt(MissionManager::KEY_STAGE_MAX, 40);
        setInt(BaseMission::KEY_MISSION_TOTAL_LEVEL, 26);  // area 0 ends at 25
        // Ten missions played is below the 25 that open area 1 by themselves, so only the empty
        // map can open it here.
        setInt(SaveKeys::MISSION_COUNT, 10);
        // Values other than zero, so that the reset on entering the next area can be seen.
        setInt(MissionManager::KEY_REMOVE_FIRE_COUNT, 7);
        setInt(MissionManager::KEY_REMOVE_SMOG_COUNT, 8);
        for (int slot = 0; slot < missions; ++slot) {
            setInt(SaveStore::key(MissionManager::KEY_TYPE_N, slot), MT_RESCUE);
            // Two slots give levels 24 and 25, both still inside area 0, while the next new level,
            // 26, lies beyond its end.
            setInt(SaveStore::key(MissionManager::KEY_LEVEL_N, slot), 24 + slot);
            setInt(SaveStore::key(MissionManager::KEY_DIFFICULTY_N, slot), 1);
            setInt(SaveStore::key(MissionManager::KEY_STAGE_N, slot), 5);
        }
        Player::init();
        drawAlways(0);
        map().initData();
    };

    storeMap(2);
    win(map().getMissionByIndex(0));
    EXPECT_EQ(map().getCurrentMissionCount(), 1) << "the campaign waits for the next area";
    EXPECT_EQ(map().getGameMissionArea(), 0);

    // An empty map would wait for good: the next area opens and new missions come.
    storeMap(0);
    // No win is needed: initData itself finds the map empty, opens area 1 and, with draws of 0,
    // adds two missions starting at level 26.
    EXPECT_EQ(map().getGameMissionArea(), 1);
    EXPECT_EQ(m_java->intAt(MissionManager::KEY_GAME_MISSION_AREA), 1);
    EXPECT_EQ(m_java->intAt(MissionManager::KEY_REMOVE_FIRE_COUNT), 0);
    EXPECT_EQ(m_java->intAt(MissionManager::KEY_REMOVE_SMOG_COUNT), 0);
    ASSERT_EQ(map().getCurrentMissionCount(), 2);
    EXPECT_EQ(map().getMissionByIndex(0)->getMissionLevel(), 26);
}

TEST_F(MissionManagerTest, TheAreaOpensWithTheMissionsPlayed) {
    struct Case {
        int played, area;
    };
    // The pairs 24 and 25, then 64 and 65, stand on both sides of a limit: the area opens on
    // reaching the number, not after passing it.
    for (const Case& c : {Case{24, 0}, Case{25, 1}, Case{64, 1}, Case{65, 2}, Case{125, 3}}) {
        SCOPED_TRACE(c.played);
        m_java->values.clear();
        map().initData();
        setInt(SaveKeys::MISSION_COUNT, c.played);
        Player::init();
        map().saveGameMissionArea();
        EXPECT_EQ(map().getGameMissionArea(), c.area);
    }
    // The store is not cleared this time, so area 3 is kept although the count falls back to 0.
    setInt(SaveKeys::MISSION_COUNT, 0);
    Player::init();
    map().saveGameMissionArea();
    EXPECT_EQ(map().getGameMissionArea(), 3) << "an area never closes";
}

// Slot 0 is dropped for its unknown type. Slot 1 is kept with its bad fields replaced: scene 40
// becomes ST_COUNTRY_NIGHT, and difficulty 9 and position -3 both become 0. It is first in the
// list but keeps slot index 1.
TEST_F(MissionManagerTest, DamagedSlotsAreLeftOutOrReadWithinTheirRanges) {
    setBool(MissionManager::KEY_MISSION_FIRST, false);
    setInt(SaveStore::key(MissionManager::KEY_TYPE_N, 0), 7);  // no such type
    setInt(SaveStore::key(MissionManager::KEY_TYPE_N, 1), MT_SURVIVE);
    setInt(SaveStore::key(MissionManager::KEY_LEVEL_N, 1), 3);
    setInt(SaveStore::key(MissionManager::KEY_SCENE_TYPE_N, 1), 40);
    setInt(SaveStore::key(MissionManager::KEY_DIFFICULTY_N, 1), 9);
    setInt(SaveStore::key(MissionManager::KEY_POSITION_INDEX_N, 1), -3);
    map().initData();
    ASSERT_EQ(map().getCurrentMissionCount(), 1);
    const BaseMission* restored = map().getMissionByIndex(0);
    EXPECT_EQ(restored->getMissionType(), MT_SURVIVE);
    EXPECT_EQ(restored->getMissionIndex(), 1);
    EXPECT_EQ(restored->getSceneType(), ST_COUNTRY_NIGHT);
    EXPECT_EQ(restored->getMissionDifficulty(), 0);
    EXPECT_EQ(restored->getPositionIndex(), 0);
}

}  // namespace
