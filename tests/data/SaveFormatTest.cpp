// The save format: every key with its type and default, read back through the operations that
// own it. A key spelt wrong, a wrong default or a crossed key fails its row.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "DataTest.h"
#include "data/DiscountManager.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "data/WallClock.h"

using platform::JavaValue;

namespace {

// One line of the save format. The key is written out as text and not taken from a constant, so
// renaming a key by accident fails here instead of quietly losing a player's saved value.
struct Row {
    const char* key;
    JavaValue defaultValue;           // what a fresh store reads as
    JavaValue stored;                 // another value written under the key
    // Called once for each of the two stores, so it must fetch the value anew each time and not
    // hold on to an earlier result.
    std::function<JavaValue()> read;  // through the operation that owns the key
};

// Gives all 16 guns the same four magazine sizes, so the gun rows do not depend on which entry is
// used. The 20 rounds stored for the clip of gun 16 fit within 30.
JsonNode magazines() {
    JsonNode all = JsonNode::object();
    for (int id = 1; id <= 16; ++id)
        all[std::to_string(id)] = {{"magazine_size", {30, 30, 30, 30}}};
    return all;
}

// The gun has to be created inside the read, after startWith() has filled the store. One created
// while the rows are being built would come before the value under test.
JavaValue gun(GUN_ID id, const std::function<JavaValue(GunData*)>& field) {
    return field(GunData::create(id));
}

class SaveFormatTest : public DataTest {
protected:
    // A store holding only today's date (no new-day reset) and the row's value, if any.
    void startWith(const char* key, const JavaValue* value) {
        // Both maps are emptied, so nothing is left over from the row before, including what its
        // read may have changed.
        m_java->values.clear();
        m_java->secure.clear();
        // Without today's date startProfile() would take this for a new day, and a stored daily
        // value such as 150 kills would be reset before it could be read. The year is needed too,
        // since the day number comes round again each year.
        const WallClock::Date today = WallClock::localDate(m_wallNow);
        m_java->values["prefs_key_last_year"] = JavaValue(today.year);
        m_java->values["prefs_key_last_day"] = JavaValue(today.dayOfYear);
        // A null pointer leaves the key out, which is how the default is checked. The value is
        // written before startProfile(), because that call loads it.
        if (value) m_java->values[key] = *value;
        startProfile();
    }
};

// Each row is read twice: from a store without its key, which must give the default, and from one
// that holds the other value. The first pass catches a wrong default. The second catches a
// misspelt or crossed key, which would still read as the default.
TEST_F(SaveFormatTest, EveryKeyReadsItsDefaultAndWhatWasStored) {
    using P = Player;
    // These helpers fix the type each value is stored and compared as. They are captured by
    // reference in the rows, which is fine because the rows do not outlive this function.
    const auto i = [](int v) { return JavaValue(v); };
    const auto b = [](bool v) { return JavaValue(v); };
    const auto f = [](float v) { return JavaValue(v); };
    // Taking a std::string turns a literal into a string before the JavaValue is made from it.
    const auto t = [](std::string v) { return JavaValue(std::move(v)); };
    // Has to come before the loop, as the gun rows create GunData objects that need their magazine
    // sizes.
    GunData::initFromJson(magazines(), false);
    // In a new row the stored value must differ from the default, or the second pass proves
    // nothing, and must lie in the accepted range, or it reads back as the default. Numbered keys
    // are tried at several indices, among them two-digit ones such as gun_07 and gun_15. Some
    // daily counts can be read only as a fraction, so they are multiplied back by their goal: 150
    // kills of 200 give 0.75, and 0.75 x 200 is 150. lround() is used because a plain cast would
    // cut 149.99999 to 149.
    const std::vector<Row> rows = {
        // Player profile
        {"prefs_key_coins", i(20), i(77), [&] { return i(P::getDiamonds()); }},
        {"prefs_key_cash", i(20000), i(1234), [&] { return i(P::getCoins()); }},
        {"prefs_key_level", i(1), i(9), [&] { return i(P::getLevel()); }},
        {"prefs_key_exp", i(0), i(42), [&] { return i(P::getExp()); }},
        {"prefs_key_sensitivity", f(1.25f), f(2.5f), [&] { return f(P::getSensitivity()); }},
        {"prefs_key_sound_enabled", b(true), b(false), [&] { return b(P::isSoundEnabled()); }},
        {"prefs_key_music_enabled", b(true), b(false), [&] { return b(P::isMusicEnabled()); }},
        {"prefs_key_notification_on", b(true), b(false), [&] { return b(P::isNotificationEnabled()); }},
        {"prefs_key_player_name", t("Survivor"), t("Ann"), [&] { return t(P::getPlayerName()); }},
        {"prefs_user_id", t(""), t("u-9"), [&] { return t(P::getPlayerID()); }},
        {"prefs_key_paid", b(false), b(true), [&] { return b(P::isPaid()); }},
        {"prefs_key_paid_cash", i(0), i(600000), [&] { return i(P::getPaidCash()); }},
        {"prefs_key_paid_gold", i(0), i(300), [&] { return i(P::getPaidDiamond()); }},
        {"prefs_key_vip_level", i(0), i(2), [&] { return i(P::getVipLevel()); }},
        {"prefs_key_buff_0", i(0), i(5), [&] { return i(P::getBuffCount(0)); }},
        {"prefs_key_buff_3", i(0), i(6), [&] { return i(P::getBuffCount(3)); }},
        {"prefs_key_buff_7", i(0), i(7), [&] { return i(P::getBuffCount(7)); }},
        {"prefs_key_equip_unlock_count", i(0), i(3), [&] { return i(P::getEquipUnlockCount()); }},
        {"prefs_key_equip_buff_0", i(-1), i(4), [&] { return i(P::getEquipBuffIndex(0)); }},
        {"prefs_key_equip_buff_4", i(-1), i(2), [&] { return i(P::getEquipBuffIndex(4)); }},
        {"prefs_key_second_gun_unlocked", b(false), b(true), [&] { return b(P::isSecondGunUnlocked()); }},
        {"prefs_key_aid", i(2), i(8), [&] { return i(P::getAidCount()); }},
        {"prefs_key_grenade", i(2), i(9), [&] { return i(P::getGrenadeCount()); }},
        {"prefs_key_armor_level", i(1), i(10), [&] { return i(P::getArmorLevel()); }},
        {"prefs_key_armor", i(50), i(33),
         [&] {
             // The level is 1 in both passes, where getArmor() gives 0 whatever is stored. The
             // change does not reach the next row, since startWith() empties the store.
             P::setLevel(5);  // armour counts from level 5
             return i(P::getArmor());
         }},
        {"prefs_key_current_stamina", i(30), i(12), [&] { return i(P::getCurrentStamina()); }},
        {"prefs_key_current_stamina_time", i(0), t("1700000000"),
         [&] {
             // The time is stored as text but read as a number. An unset time is 0 and is matched
             // with the integer default; a set one is turned back into digits to compare with the
             // stored text.
             return P::getCurrentStaminaTime() == 0 ? i(0) : t(std::to_string(P::getCurrentStaminaTime()));
         }},
        {"prefs_key_battle_rank", i(1), i(20), [&] { return i(P::getBattleRank()); }},
        {"prefs_key_battle_exp", i(0), i(1900), [&] { return i(P::getBattleExp()); }},
        {"prefs_key_battle_won", i(0), i(4), [&] { return i(P::getBattleWon()); }},
        {"prefs_key_battle_lost", i(0), i(5), [&] { return i(P::getBattleLost()); }},
        {"prefs_key_local_battle_level", i(1), i(15), [&] { return i(P::getLocalBattleLevel()); }},
        {"prefs_key_failed_count", i(0), i(1), [&] { return i(P::isOkayToShowRecommendation() ? 1 : 0); }},
        {"prefs_key_kills", i(0), i(300), [&] { return i(P::getKills()); }},
        {"prefs_key_fatal_hits", i(0), i(11), [&] { return i(P::getFatalHits()); }},
        {"prefs_key_headshots", i(0), i(12), [&] { return i(P::getHeadShots()); }},
        {"prefs_key_mission_count", i(0), i(13), [&] { return i(P::getMissionCount()); }},
        {"prefs_key_boss_count", i(0), i(14), [&] { return i(P::getBossCount()); }},
        {"prefs_key_current_completed_mission_index", i(0), i(15),
         [&] { return i(P::getCurrentCompletedMissionIndex()); }},
        {"prefs_key_daily_reward_achieved", b(false), b(true), [&] { return b(P::isDailyRewardAchieved()); }},
        {"prefs_key_daily_kill_zombie_count", i(0), i(150),
         [&] { return i(static_cast<int>(std::lround(P::getDailyTaskProgress(0) * 200))); }},
        {"prefs_key_daily_boss_killed", b(false), b(true), [&] { return b(P::isDailyTaskAchieved(1)); }},
        {"prefs_key_daily_hero_mission_finished", b(false), b(true),
         [&] { return b(P::isDailyTaskAchieved(2)); }},
        {"prefs_key_daily_aid_count", i(0), i(2),
         [&] { return i(static_cast<int>(std::lround(P::getDailyTaskProgress(3) * 3))); }},
        {"prefs_key_daily_grenade_count", i(0), i(1),
         [&] { return i(static_cast<int>(std::lround(P::getDailyTaskProgress(4) * 3))); }},
        {"prefs_key_daily_task_rewarded_0", b(false), b(true), [&] { return b(P::isDailyTaskRewarded(0)); }},
        {"prefs_key_daily_task_rewarded_4", b(false), b(true), [&] { return b(P::isDailyTaskRewarded(4)); }},
        {"prefs_key_freespin_used_0", b(false), b(true), [&] { return b(P::isFreeSpinUsed(0)); }},
        {"prefs_key_freespin_used_2", b(false), b(true), [&] { return b(P::isFreeSpinUsed(2)); }},
        {"prefs_key_daily_freespin_used", b(false), b(true), [&] { return b(P::isFreeSpinUsed()); }},
        {"prefs_key_slots_new", b(false), b(true), [&] { return b(P::isSlotsNew()); }},
        {"prefs_key_weapon_new", b(true), b(false), [&] { return b(P::isWeaponNew()); }},
        {"prefs_key_achievement_kills_9", b(false), b(true),
         [&] { return b(P::isKillsAchievementRewarded(9)); }},
        {"prefs_key_achievement_buff_7", b(false), b(true),
         [&] { return b(P::isBuffAchievementRewarded(7)); }},
        {"prefs_key_achievement_gun_07", b(false), b(true),
         [&] { return b(P::isGunAchievementRewarded(7)); }},
        {"prefs_key_achievement_gun_15", b(false), b(true),
         [&] { return b(P::isGunAchievementRewarded(15)); }},
        {"prefs_key_guide_ammo", b(false), b(true), [&] { return b(P::isGuideAmmoFinished()); }},
        {"prefs_key_guide_ammo_count", i(0), i(3), [&] { return i(P::getGuideAmmoCount()); }},
        {"prefs_key_guide_equip", b(false), b(true), [&] { return b(P::isGuideEquipFinished()); }},
        {"prefs_key_guide_mission", b(false), b(true), [&] { return b(P::isGuideMissionFinished()); }},
        {"prefs_key_guide_grenade", b(false), b(true), [&] { return b(P::isGuideGrenadeFinished()); }},
        {"prefs_key_guide_aid", b(false), b(true), [&] { return b(P::isGuideAidFinsished()); }},
        {"prefs_key_guide_switch", b(false), b(true), [&] { return b(P::isGuideSwitchFinished()); }},
        {"prefs_key_guide_overheat", b(false), b(true), [&] { return b(P::isGuideOverheatFinished()); }},
        {"prefs_key_guide_shot_head", b(false), b(true), [&] { return b(P::isGuideShotHeadFinished()); }},
        {"prefs_key_guide_battle", b(false), b(true), [&] { return b(P::isBattleGuideFinished()); }},
        {"prefs_key_guide_battle_intro", b(false), b(true),
         [&] { return b(P::isGuideBattleIntroFinished()); }},
        {"prefs_key_guide_battle_intro_show", b(false), b(true),
         [&] { return b(P::isNeedShowBattleIntro()); }},
        {"prefs_key_check_network_before_battle_guide", b(false), b(true),
         [&] { return b(P::isCheckNetworkBeforeBattleGuide()); }},
        {"prefs_key_second_area_dialog", b(false), b(true),
         [&] { return b(P::isSecondAreaDialogFinished()); }},
        {"prefs_key_third_area_dialog", b(false), b(true), [&] { return b(P::isThirdAreaDialogFinished()); }},
        {"prefs_key_fourth_area_dialog", b(false), b(true),
         [&] { return b(P::isFourthAreaDialogFinished()); }},
        {"prefs_key_hammer_man_dialog", b(false), b(true), [&] { return b(P::isHammerManDialogFinished()); }},
        {"prefs_key_common_mission_dialog_index", i(2), i(6),
         [&] { return i(P::getCommonMissionDialogIndex()); }},
        {"prefs_key_boss_mission_dialog_index", i(4), i(8),
         [&] { return i(P::getBossMissionDialogIndex()); }},
        {"prefs_key_show_trial_gun_definitely", b(false), b(true),
         [&] { return b(P::hasShowTrialGunDefinitely()); }},
        // Guns
        {"prefs_key_gun_level_5", i(0), i(2),
         [&] { return gun(GUN_M4, [](GunData* g) { return JavaValue(g->getLevel()); }); }},
        {"prefs_key_gun_unlocked_5", b(false), b(true),
         [&] { return gun(GUN_M4, [](GunData* g) { return JavaValue(g->isUnlocked()); }); }},
        {"prefs_key_gun_bullet_1", i(60), i(70),
         [&] { return gun(GUN_M9, [](GunData* g) { return JavaValue(g->getBulletCount()); }); }},
        {"prefs_key_gun_bullet_16", i(0), i(80),
         [&] { return gun(GUN_TAR21, [](GunData* g) { return JavaValue(g->getBulletCount()); }); }},
        {"prefs_key_gun_bullet_clip_16", i(0), i(20),
         [&] { return gun(GUN_TAR21, [](GunData* g) { return JavaValue(g->getBulletInMagazineCount()); }); }},
        {"prefs_key_gun_overheat_16", f(0.f), f(25.f),
         [&] { return gun(GUN_TAR21, [](GunData* g) { return JavaValue(g->getOverheatPercent()); }); }},
        // Loadout
        {"prefs_key_selected_gun_index_0", i(1), i(4),
         [&] {
             // The selection is held in GameData, so it has to be loaded again here, or the getter
             // could still answer with the gun of an earlier pass.
             GameData::loadSelectedGun();
             return i(GameData::getSelectedGunOne()->getGunID());
         }},
        {"prefs_key_selected_gun_index_1", i(0), i(6),
         [&] {
             // Without a second gun the pointer is null, which the row counts as 0. Gun 6 is
             // expected to load although this store does not hold the flag that unlocks the second
             // gun.
             GameData::loadSelectedGun();
             return i(GameData::getSelectedGunTwo() ? GameData::getSelectedGunTwo()->getGunID() : 0);
         }},
        {"prefs_key_last_gun_index", i(0), i(1), [&] { return i(GameData::getLastGunIndex()); }},
        // Special offer
        {"prefs_key_special_min_gap_time", i(86400), i(3600),
         [&] { return i(DiscountManager().getSpecialMinGapTime()); }},
    };
    for (const Row& row : rows) {
        // Adds the key to the message of a failed check. As the checks are EXPECT and not ASSERT,
        // one bad row does not hide those after it.
        SCOPED_TRACE(row.key);
        startWith(row.key, nullptr);
        EXPECT_EQ(row.read(), row.defaultValue);
        // Builds the store again from nothing, so the first read cannot affect the second.
        startWith(row.key, &row.stored);
        EXPECT_EQ(row.read(), row.stored);
    }
}

// The names in the save and in the code do not line up: "coins" is the diamond balance, and the
// balance called coins in the code is saved as "cash". Making them match on one side alone would
// swap the two currencies in existing saves.
TEST_F(SaveFormatTest, TheCurrencyKeysAreCrossed) {
    // Two different amounts, so that a swap shows up at once.
    m_java->values["prefs_key_coins"] = JavaValue(77);
    m_java->values["prefs_key_cash"] = JavaValue(5000);
    startProfile();
    EXPECT_EQ(Player::getDiamonds(), 77) << "\"prefs_key_coins\" holds the diamonds";
    EXPECT_EQ(Player::getCoins(), 5000) << "getCoins is the cash";

    // 5000 + 10 must land under cash and 77 + 3 under coins, which shows that writing crosses the
    // keys in the same way as reading.
    EXPECT_TRUE(Player::changeCoin(10, true));
    EXPECT_EQ(m_java->intAt("prefs_key_cash"), 5010);
    EXPECT_TRUE(Player::changeDiamond(3));
    EXPECT_EQ(m_java->intAt("prefs_key_coins"), 80);
    // The setters are crossed as well: setCoin() writes the diamonds and setCash() the balance
    // that getCoins() returns.
    Player::setCoin(5);
    EXPECT_EQ(m_java->intAt("prefs_key_coins"), 5) << "setCoin sets the diamonds";
    Player::setCash(6);
    EXPECT_EQ(m_java->intAt("prefs_key_cash"), 6);
}

TEST_F(SaveFormatTest, WriteOnlyKeysAreWrittenByTheirOperations) {
    // The store is checked directly, since the getters further down could answer from memory even
    // if nothing had been saved.
    Player::setPaidNewGift();
    Player::finishGuideUnlock();
    Player::finishGuideUpgrade();
    EXPECT_TRUE(m_java->boolAt("prefs_key_paid_new_gift"));
    EXPECT_TRUE(m_java->boolAt("prefs_key_guide_unlock"));
    EXPECT_TRUE(m_java->boolAt("prefs_key_guide_upgrade"));
    EXPECT_TRUE(Player::isPaidNewGift());
    EXPECT_TRUE(Player::isGuideUnlockFinished());
    EXPECT_TRUE(Player::isGuideUpgradeFinished());

    // The period start is set by hand so that the result is a fixed number, free of the test
    // clock.
    Player::setCurrentStaminaTime(1000);
    // Unlike enterBattle() on a full bar, this leaves the period start alone: it is still 1000 at
    // the end.
    Player::changeStamina(-10);  // 20 of 30
    // The time counts from the start of the period and not from now: 10 missing points at 180 s
    // each. It is saved as text, as the period start is.
    Player::setStaminaFullRestoreTime();
    EXPECT_EQ(m_java->textAt("prefs_key_stamina_full_restore_time"), "2800");  // 1000 + 10 x 180
    EXPECT_EQ(m_java->textAt("prefs_key_current_stamina_time"), "1000");
}

// A bad value is replaced by the default, not moved to the nearest limit: armour level 27 reads as
// 1 and not as 26. This differs from a setter such as setVipLevel(), which turns 7 into 3, while a
// stored 4 reads as 0.
TEST_F(SaveFormatTest, StoredValuesOutOfRangeReadAsTheirDefault) {
    // The values sit mostly one step outside the range, where a wrong comparison would show: rank
    // 501 against a top of 500, battle level 16 against 15, gun 17 against 16. Raising a limit
    // means moving its row too.
    const struct {
        const char* key;
        int stored;
        std::function<int()> read;
        int expected;
    } cases[] = {
        {"prefs_key_level", 0, [] { return Player::getLevel(); }, 1},
        {"prefs_key_armor_level", 27, [] { return Player::getArmorLevel(); }, 1},
        {"prefs_key_battle_rank", 501, [] { return Player::getBattleRank(); }, 1},
        {"prefs_key_vip_level", 4, [] { return Player::getVipLevel(); }, 0},
        {"prefs_key_equip_unlock_count", 5, [] { return Player::getEquipUnlockCount(); }, 0},
        {"prefs_key_equip_buff_2", 8, [] { return Player::getEquipBuffIndex(2); }, -1},
        {"prefs_key_local_battle_level", 16, [] { return Player::getLocalBattleLevel(); }, 1},
        {"prefs_key_last_gun_index", 2, [] { return GameData::getLastGunIndex(); }, 0},
        {"prefs_key_selected_gun_index_0", 17,
         [] {
             GameData::loadSelectedGun();
             // The pointer is used without a null check because the first gun has a fallback: id
             // 17 does not exist, so gun 1 is loaded.
             return static_cast<int>(GameData::getSelectedGunOne()->getGunID());
         },
         1},
        {"prefs_key_selected_gun_index_1", -4,
         [] {
             GameData::loadSelectedGun();
             // The second slot may stay empty, so a bad id leaves it null and not on some default
             // gun. 99 stands for a gun being there when none should be.
             return GameData::getSelectedGunTwo() ? 99 : 0;
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // startWith() takes a pointer, so the value needs a variable that lives through the call.
        const JavaValue stored(c.stored);
        startWith(c.key, &stored);
        EXPECT_EQ(c.read(), c.expected);
    }
}

}  // namespace
