/*
 * Checks how a zombie's numbers are worked out: hit points from level, difficulty and factor rows,
 * changes by ability, the separate VS table, copying, and values fixed by race. The fixture lets
 * the base class load its flat tables, then loads a small growing table over the plain set, so the
 * expected totals can be done by hand. A test makes a zombie with zombie() and calls reinitData()
 * again for the level it wants, which works the totals out anew.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BattleTest.h"
#include "battle/BaseZombie.h"
#include "data/GameData.h"

namespace {

// base 10, grow 2, rows {start 1, scale 1} and {start 11, scale 2}: the running sum of the second
// row is 10. Level 5 gives 20, level 12 gives 38.
class BaseZombieTest : public BattleTest {
protected:
    // The base SetUp must run first, as it fills both hit point sets. The table loaded here goes
    // to the plain set (false), and the VS set keeps its flat 50, which the VS boss test relies
    // on.
    void SetUp() override {
        BattleTest::SetUp();
        nlohmann::json root;
        root["zombie_hp_base"]["nurse"] = 10;
        root["zombie_hp_grow"]["nurse"] = 2;
        root["zombie_hp_base"]["cool_boy"] = 10;
        root["zombie_hp_grow"]["cool_boy"] = 2;
        // Level 12 is the second level of the row that starts at 11, so it counts 2 x 2, plus 10
        // for the ten levels of the first row. That makes 14, and 10 + 14 x 2 = 38.
        root["zombie_hp_grow_scale"] =
            nlohmann::json::array({{{"start", 1}, {"rate_scale", 1}}, {{"start", 11}, {"rate_scale", 2}}});
        // The two rows overlap on levels 25 to 29, where both factors apply: level 26 has 94
        // before factors and 94 x 2 x 3 = 564 after.
        root["zombie_hp_factor"] = nlohmann::json::array(
            {{{"start", 20}, {"end", 29}, {"factor", 2}}, {{"start", 25}, {"end", 40}, {"factor", 3}}});
        // These rows replace the ones above at difficulty 4. Level 26 then gives 94 x 5 = 470.
        root["boss_hp_factor"] = nlohmann::json::array({{{"start", 20}, {"end", 29}, {"factor", 5}}});
        BaseZombie::initHp(root, false);
    }
};

TEST_F(BaseZombieTest, HitPointsFollowTheLevelTheFactorRowsAndTheDifficulty) {
    const struct {
        int level, difficulty;
        float total;
        const char* why;
    } cases[] = {
        {5, 1, 20.f, "first row: 10 + (5 x 1 + 0) x 2"},
        {12, 1, 38.f, "second row: 10 + (2 x 2 + 10) x 2"},
        {12, 3, 57.f, "difficulty 3: x 1.5"},
        {12, 2, 57.f, "difficulty 2: x 1.5"},
        {12, 0, 38.f * 0.85f, "difficulty 0: x 0.85"},
        {12, 4, 38.f, "difficulty 4 has no factor of its own"},
        {22, 1, (10.f + (12.f * 2.f + 10.f) * 2.f) * 2.f, "one factor row"},
        {26, 1, (10.f + (16.f * 2.f + 10.f) * 2.f) * 2.f * 3.f, "every matching row applies"},
        {26, 4, (10.f + (16.f * 2.f + 10.f) * 2.f) * 5.f, "a boss mission takes the boss rows only"},
        {35, 1, (10.f + (25.f * 2.f + 10.f) * 2.f) * 3.f, "the first row has ended"},
    };
    for (const auto& c : cases) {
        // zombie() has already set the object up at level 1, so the totals below also show that a
        // second reinitData() starts from the table and not from the earlier result.
        BaseZombie* z = zombie(ZR_NURSE);
        z->reinitData(c.level, c.difficulty, false);
        EXPECT_FLOAT_EQ(z->getTotalHp(), c.total) << c.why;
        EXPECT_FLOAT_EQ(z->getHp(), c.total) << c.why;
    }
}

TEST_F(BaseZombieTest, AbilitiesChangeSpeedHitPointsAndAttack) {
    const struct {
        ZombieAbility ability;
        float speed, hpScale, attack;
    } cases[] = {
        {ZA_NONE, 5.f, 1.f, 12.5f}, {ZA_GREEN, 10.f, 0.6f, 12.5f}, {ZA_YELLOW, 3.5f, 3.f, 12.5f},
        {ZA_RED, 5.f, 1.f, 37.5f},  {ZA_PURPLE, 5.f, 1.f, 12.5f},
    };
    // At level 5 the race has 20 hit points, so green gives 12 and yellow 60. Red triples the
    // attack, 12.5 to 37.5, and purple leaves all three values as they are.
    for (const auto& c : cases) {
        BaseZombie* z = zombie(ZR_COOL_BOY, ZT_NORMAL, c.ability);
        z->reinitData(5, 1, false);
        EXPECT_FLOAT_EQ(z->getSpeed(), c.speed) << c.ability;
        EXPECT_FLOAT_EQ(z->getTotalHp(), 20.f * c.hpScale) << c.ability;
        EXPECT_FLOAT_EQ(z->getAttack(), c.attack) << c.ability;
    }
}

TEST_F(BaseZombieTest, AVsBossStartsAtAFifthAndTheBattleSetIsSeparate) {
    BaseZombie* boss = zombie(ZR_HAMMER_MAN, ZT_BOSS);
    // The last argument picks the VS table, whether or not a VS battle is on. The cut to a fifth
    // depends on the global flag set further down: 50 / 5 = 10, with the total left at 50.
    boss->reinitData(5, 1, true);
    EXPECT_FLOAT_EQ(boss->getTotalHp(), 50.f) << "the battle set";
    EXPECT_FLOAT_EQ(boss->getHp(), 50.f) << "outside a VS battle a boss is whole";
    GameData::setBattleGame(true);
    boss->reinitData(5, 1, true);
    EXPECT_FLOAT_EQ(boss->getTotalHp(), 50.f);
    EXPECT_FLOAT_EQ(boss->getHp(), 10.f);
    BaseZombie* plain = zombie(ZR_NURSE);
    plain->reinitData(5, 1, false);
    EXPECT_FLOAT_EQ(plain->getHp(), plain->getTotalHp()) << "only bosses";
}

TEST_F(BaseZombieTest, ACopyKeepsEveryFieldSeedAndNumberIncluded) {
    BaseZombie* prototype = zombie(ZR_PUMPKIN_GIRL, ZT_ZIGZAG, ZA_YELLOW, ZAT_MELEE);
    // The fields are moved away from what create() gives, so a copy that was merely created afresh
    // with the same race and type would be noticed.
    prototype->setInvincible(true);
    prototype->setAttack(7.f);
    prototype->causeDmg(1000.f);
    EXPECT_FLOAT_EQ(prototype->getHp(), 0.f) << "never below 0";
    BaseZombie* copy = prototype->copy();
    EXPECT_NE(copy, prototype);
    EXPECT_EQ(copy->getRandomSeed(), prototype->getRandomSeed());
    EXPECT_EQ(copy->getOrderIndex(), -1);
    EXPECT_EQ(copy->getRace(), ZR_PUMPKIN_GIRL);
    EXPECT_EQ(copy->getType(), ZT_ZIGZAG);
    EXPECT_EQ(copy->getAbility(), ZA_YELLOW);
    EXPECT_TRUE(copy->isInvincible());
    EXPECT_FLOAT_EQ(copy->getAttack(), 7.f);
    EXPECT_FLOAT_EQ(copy->getTotalHp(), prototype->getTotalHp());
    // The seed is random, so its range is checked and not a value.
    EXPECT_GE(prototype->getRandomSeed(), 0);
    EXPECT_LE(prototype->getRandomSeed(), 2047);
}

TEST_F(BaseZombieTest, TheRaceTableGivesPaceWeightAndRate) {
    BaseZombie* hammer = zombie(ZR_HAMMER_MAN);
    // The expected value is 1 / 6, about 0.167.
    EXPECT_FLOAT_EQ(hammer->getWalkAnimateSpeed(), 1.f / (4.f * 1.5f));
    EXPECT_FLOAT_EQ(hammer->getWeight(), 40.f);
    EXPECT_FLOAT_EQ(zombie(ZR_COOL_BOY_BRICK)->getAttackRate(), 5.f);
    EXPECT_FLOAT_EQ(zombie(ZR_OBJECT_BOX)->getWalkAnimateSpeed(), 0.f) << "the gift box stands still";
    // STREQ compares the characters; comparing the returned pointers would say nothing about the
    // text.
    EXPECT_STREQ(zombie(ZR_SHIELD_BOSS)->getName(), "shield_boss");
    EXPECT_EQ(zombie(ZR_MALE_GUN)->getWoundType(), 6);
}

}  // namespace
