// The tuning data the game ships with: it loads, and it makes a playable game.
#include <gtest/gtest.h>

#include <set>

#include "DataTest.h"
#include "battle/BaseMission.h"
#include "battle/BaseZombie.h"
#include "data/GameData.h"
#include "data/GunProperty.h"
#include "data/LotteryManager.h"
#include "engine/director/Director.h"

namespace {

class PackagedDataTest : public DataTest {
protected:
    // The base set-up has to run first, as this override replaces it. If loading the data made the
    // director ask for a purge, the ASSERT fails and gtest skips the test body.
    void SetUp() override {
        DataTest::SetUp();
        GameData::init();
        ASSERT_FALSE(engine::Director::getInstance()->isPurgeRequested());
    }

    // Zombies per minute of a level at a difficulty 0-3, from the pacing tables.
    static float perMinute(int level, int difficulty) {
        float v = 0.f;
        // The segments must be sorted by start, since the loop ends at the first one beyond the
        // level. Each started segment overwrites v, so the last one counts, and its accumulated
        // value has to carry the growth before it. With start 1, accumulated 0 and rate 2, level 3
        // gives the base plus 6, as the starting level already counts as one step.
        for (const GrowSegment& segment : BaseMission::s_pPerMinGrow) {
            if (segment.start > level) break;
            v = BaseMission::s_fPerMinBase + segment.accumulated + (level - segment.start + 1) * segment.rate;
        }
        return v * BaseMission::s_fPerMinScale[difficulty];
    }
};

TEST_F(PackagedDataTest, GunsGetDearerAndBetter) {
    // Starts at the second gun because each gun is compared with the one before it.
    for (int id = GUN_FIRST + 1; id <= GUN_LAST; ++id) {
        SCOPED_TRACE(id);
        EXPECT_GT(GUN_PROPERTY[id][GPI_CASH][0], GUN_PROPERTY[id - 1][GPI_CASH][0]);
        EXPECT_GT(GUN_PROPERTY[id][GPI_UNLOCK_LEVEL][0], GUN_PROPERTY[id - 1][GPI_UNLOCK_LEVEL][0]);
        EXPECT_GT(GUN_PROPERTY[id][GPI_UNLOCK_COIN][0], GUN_PROPERTY[id - 1][GPI_UNLOCK_COIN][0]);
    }
    for (int id = GUN_FIRST; id <= GUN_LAST; ++id) {
        // Level 0 is left out as it has no lower level to compare with; the first gun's price of 0
        // there is allowed, but each upgrade must cost something.
        for (int level = 1; level < GUN_LEVEL_COUNT; ++level) {
            SCOPED_TRACE(testing::Message() << "gun " << id << " level " << level);
            const auto& gun = GUN_PROPERTY[id];
            EXPECT_GT(gun[GPI_CASH][level], 0.f);
            // Damage has to rise with each upgrade, while magazine, fire rate and reload time may
            // stay the same but never get worse.
            EXPECT_GT(gun[GPI_DAMAGE][level], gun[GPI_DAMAGE][level - 1]);
            EXPECT_GE(gun[GPI_MAGAZINE_SIZE][level], gun[GPI_MAGAZINE_SIZE][level - 1]);
            EXPECT_GE(gun[GPI_FIRE_RATE][level], gun[GPI_FIRE_RATE][level - 1]);
            EXPECT_LE(gun[GPI_RELOAD][level], gun[GPI_RELOAD][level - 1]);
            EXPECT_GT(gun[GPI_FATAL_RATE][level], 0.f);
            EXPECT_LT(gun[GPI_FATAL_RATE][level], 1.f);
        }
    }
    // Damage a minute: the last gun outguns the first many times over.
    const auto output = [](int id) {
        // This ignores magazine size and reload time.
        return GUN_PROPERTY[id][GPI_DAMAGE][0] * GUN_PROPERTY[id][GPI_FIRE_RATE][0];
    };
    EXPECT_GT(output(GUN_TAR21), 10 * output(GUN_M9));
    EXPECT_FLOAT_EQ(GUN_PROPERTY[GUN_M9][GPI_CASH][0], 0.f) << "the first gun is given";
}

TEST_F(PackagedDataTest, LevelsOnTheWayUnlockGuns) {
    std::set<int> levels;
    for (int id = GUN_FIRST + 1; id <= GUN_LAST; ++id)
        levels.insert(static_cast<int>(GUN_PROPERTY[id][GPI_UNLOCK_LEVEL][0]));
    // A set drops duplicates, so a size of 15 means that many different unlock levels, with no two
    // guns arriving together.
    EXPECT_EQ(levels.size(), 15u);
    EXPECT_LE(*levels.begin(), 3) << "a gun soon after the start";
    EXPECT_LE(*levels.rbegin(), 60);
}

TEST_F(PackagedDataTest, EveryZombieHasHitPointsFromLevelOne) {
    for (bool vs : {false, true}) {
        const auto& hp = BaseZombie::getHpTuning(vs);
        for (int race = ZR_CROW; race <= ZR_MALE_GUN; ++race) {
            // Base hit points must be above zero, but growth may be zero for a race that stays the
            // same at higher levels.
            EXPECT_GT(hp.base[race], 0.f) << race << (vs ? " vs" : "");
            EXPECT_GE(hp.grow[race], 0.f) << race << (vs ? " vs" : "");
        }
    }
    const auto& rows = BaseZombie::getHpTuning(false).growScale;
    ASSERT_FALSE(rows.empty());
    // The first row has to start at level 1, or the lowest levels would have no row of their own.
    EXPECT_FLOAT_EQ(rows.front().start, 1.f);
}

TEST_F(PackagedDataTest, TheFirstMissionsAreGentle) {
    // Without any segment perMinute would return 0 for every level.
    ASSERT_FALSE(BaseMission::s_pPerMinGrow.empty());
    const float first = perMinute(1, 1);
    EXPECT_GT(first, 0.f);
    EXPECT_LE(first, 15.f) << "a first wave of 57 is one or two zombies";
    EXPECT_GT(perMinute(50, 1), 1.5f * first);
    EXPECT_LE(perMinute(200, 3), 180.f);
    EXPECT_EQ(LotteryManager::getTotalProbability(), 800);
}

}  // namespace
