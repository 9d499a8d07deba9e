#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "MissionTest.h"
#include "battle/RescueMission.h"
#include "frame/RandomManager.h"

namespace {

using MissionPrototypeTest = MissionTest;

// One run of the spawn list: a kind and how many entries in a row it has.
struct Share {
    ZombieRace race;
    ZombieAbility ability;
    ZombieType type;
    int count;
    bool operator==(const Share& o) const {
        return race == o.race && ability == o.ability && type == o.type && count == o.count;
    }
};

std::ostream& operator<<(std::ostream& out, const Share& s) {
    return out << "{race " << s.race << ", ability " << s.ability << ", type " << s.type << ", x" << s.count
               << "}";
}

// The runs of one prototype object each; a prototype never stands in two runs.
std::vector<Share> shares(const BaseMission& mission) {
    std::vector<Share> runs;
    std::set<const BaseZombie*> seen;
    const BaseZombie* last = nullptr;
    for (const auto& prototype : mission.getZombiePrototypes()) {
        if (prototype.get() == last) {
            ++runs.back().count;
            continue;
        }
        EXPECT_TRUE(seen.insert(prototype.get()).second) << "a prototype in two runs";
        last = prototype.get();
        runs.push_back({prototype->getRace(), prototype->getAbility(), prototype->getType(), 1});
    }
    return runs;
}

engine::RefPtr<RescueMission> mission(int level, int difficulty) {
    return engine::RefPtr<RescueMission>::adopt(new RescueMission(level, 1, 0, 0, difficulty, 1));
}

TEST_F(MissionPrototypeTest, LevelOneBringsOnlyTheFirstRowUnlockedThere) {
    auto m = mission(1, 1);
    EXPECT_EQ(shares(*m), (std::vector<Share>{{ZR_COOL_BOY, ZA_NONE, ZT_NORMAL, 100}}))
        << "the nurse also unlocks at 1 but takes no part";
    EXPECT_EQ(m->getZombieRaces(), std::vector<ZombieRace>{ZR_COOL_BOY});
}

TEST_F(MissionPrototypeTest, LevelTwoSharesGroupZeroBetweenItsTwoRows) {
    drawAlways(1);  // the second candidate first
    auto m = mission(2, 1);
    EXPECT_EQ(shares(*m), (std::vector<Share>{{ZR_NURSE, ZA_NONE, ZT_NORMAL, 50},
                                              {ZR_COOL_BOY, ZA_NONE, ZT_NORMAL, 50}}));
    EXPECT_EQ(m->getZombieRaces(), (std::vector<ZombieRace>{ZR_NURSE, ZR_COOL_BOY}));
}

TEST_F(MissionPrototypeTest, LevelSixBringsItsNewRowAndSharesTheRestAsARealQuotient) {
    struct Case {
        long groupZeroTarget;  // the draw of group 0's target: 1 + draw mod 2 more rows
        int rows, each;
    };
    const Case cases[] = {{0, 2, 50}, {1, 3, 34}};  // 100 / 3 = 33.3: 34 each
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // Group 0's first pick, the targets of groups 3, 2, 1 and 0, then its further picks.
        drawScript({0, 0, 0, 0, c.groupZeroTarget});
        auto m = mission(6, 1);
        const std::vector<Share> runs = shares(*m);
        ASSERT_EQ(runs.size(), 1u + c.rows);
        EXPECT_EQ(runs[0], (Share{ZR_COOL_BOY, ZA_YELLOW, ZT_NORMAL, 30}))
            << "group 2 weighs 30 at difficulty 1";
        for (int i = 1; i <= c.rows; ++i)
            EXPECT_EQ(runs[i].count, c.each);
    }
}

TEST_F(MissionPrototypeTest, AGroupOfWeightZeroGetsNoPrototype) {
    // At level 21 the nurse's jump (group 3) is a candidate; group 3 weighs 0 at difficulty 0.
    auto easy = mission(21, 0);
    for (const Share& run : shares(*easy))
        EXPECT_NE(run.type, ZT_JUMP) << run;
    auto normal = mission(21, 1);
    bool jump = false;
    for (const Share& run : shares(*normal))
        jump = jump || run.type == ZT_JUMP;
    EXPECT_TRUE(jump) << "it weighs 40 at difficulty 1";
}

TEST_F(MissionPrototypeTest, NoFifthRaceJoinsLaterPicks) {
    // Level 30, first picks: pumpkin girl (group 0), cool boy (1), nurse (2), the brick thrower
    // (3): four races. Group 3 then wants three rows and draws a crow and a pit dog (dropped),
    // the nurse's jump (kept), another crow (dropped).
    drawScript({2, 0, 1, 1, /* group 3 */ 2, 1, 2, 0, 0, /* 2, 1 */ 0, 0, /* group 0 */ 0, 0});
    auto m = mission(30, 1);
    EXPECT_EQ(m->getZombieRaces(),
              (std::vector<ZombieRace>{ZR_NURSE, ZR_PUMPKIN_GIRL, ZR_COOL_BOY, ZR_COOL_BOY_BRICK}));
    const std::vector<Share> runs = shares(*m);
    const std::vector<Share> expected = {
        {ZR_COOL_BOY_BRICK, ZA_NONE, ZT_NORMAL, 7},  // group 3: 40 / 2, tier 3
        {ZR_NURSE, ZA_NONE, ZT_JUMP, 10},            // tier 2
        {ZR_NURSE, ZA_YELLOW, ZT_NORMAL, 30},        // group 2
        {ZR_COOL_BOY, ZA_NONE, ZT_ZIGZAG, 60},       // group 1
        {ZR_PUMPKIN_GIRL, ZA_NONE, ZT_NORMAL, 50},   // group 0
        {ZR_COOL_BOY, ZA_NONE, ZT_NORMAL, 50},
    };
    EXPECT_EQ(runs, expected);
}

TEST_F(MissionPrototypeTest, PrototypesAreSeededFromTheMissionZombieStream) {
    RandomManager::setSeedSource([] { return RandomManager::Seeds{77, 78}; });
    auto m = mission(2, 1);
    Random expected(77);
    EXPECT_EQ(m->getZombiePrototypes().front()->getRandomSeed(), expected.nextInt(2048));
    EXPECT_EQ(m->getZombiePrototypes().back()->getRandomSeed(), expected.nextInt(2048));
}

TEST_F(MissionPrototypeTest, EachRaceAbilityAndMovementIsPresentedAsNewOnce) {
    struct Case {
        int level;
        bool presents;
        ZombieRace race;
        int newType;
    };
    // Level 6 brings the yellow cool boy first, then the nurse; one is presented per mission, so
    // the nurse waits for the next. Level 11 brings the cool boy's zigzag.
    const Case cases[] = {
        {1, true, ZR_COOL_BOY, 0},   {1, false, ZR_COOL_BOY, 0}, {6, true, ZR_COOL_BOY, 1},
        {6, true, ZR_NURSE, 0},      {6, false, ZR_COOL_BOY, 0}, {11, true, ZR_COOL_BOY, 2},
        {11, false, ZR_COOL_BOY, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.presents ? " first" : " again"));
        auto m = mission(c.level, 1);
        if (!c.presents) {
            EXPECT_EQ(m->getCurrentMissionZombie(), nullptr);
            continue;
        }
        ASSERT_NE(m->getCurrentMissionZombie(), nullptr);
        EXPECT_EQ(m->getCurrentMissionZombie()->getRace(), c.race);
        EXPECT_EQ(m->getZombieNewType(), c.newType);
        for (const auto& prototype : m->getZombiePrototypes())
            EXPECT_NE(m->getCurrentMissionZombie(), prototype.get()) << "a copy";
    }
    EXPECT_EQ(m_java->intAt("prefs_key_zombie_showed_5_0_0"), 1);
    EXPECT_EQ(m_java->intAt("prefs_key_zombie_showed_0_3_0"), 1);
    EXPECT_EQ(m_java->intAt("prefs_key_zombie_showed_0_0_1"), 1);
}

TEST_F(MissionPrototypeTest, ChoosingAgainStartsFromEmptyLists) {
    auto m = mission(2, 1);
    m->setZombiePrototype();
    EXPECT_EQ(m->getZombiePrototypes().size(), 100u);
    EXPECT_EQ(m->getZombieRaces().size(), 2u);
}

}  // namespace
