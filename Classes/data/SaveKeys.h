/*
 * Gives the profile code one shared set of names for its saved values, as compile-time strings
 * that need no instance. Code passes a plain name straight to the preferences or a SaveStore
 * helper, while a name with a placeholder first goes through SaveStore::key. The text is what
 * identifies a value on the device: changing it makes existing saves read as defaults, whereas
 * renaming a constant leaves the data alone.
 */
#pragma once

// The save format: every preference key of the profile, the guns, the loadout and the special
// offer. Indexed keys take the index through `SaveStore::key` ("%d" plain, "%02d" two digits).
// The keys of the missions belong to the mission list and those of VS battles to their screens.
struct SaveKeys {
    // Currencies; the names are crossed: COINS holds the diamonds.
    static constexpr const char* COINS = "prefs_key_coins";
    static constexpr const char* CASH = "prefs_key_cash";
    static constexpr const char* LEVEL = "prefs_key_level";
    static constexpr const char* EXP = "prefs_key_exp";
    // Settings and account.
    static constexpr const char* SENSITIVITY = "prefs_key_sensitivity";
    static constexpr const char* SOUND_ENABLED = "prefs_key_sound_enabled";
    static constexpr const char* MUSIC_ENABLED = "prefs_key_music_enabled";
    static constexpr const char* NOTIFICATION_ON = "prefs_key_notification_on";
    static constexpr const char* PLAYER_NAME = "prefs_key_player_name";
    // The text of the two user entries lacks the "key" part that the other names carry; it has to
    // stay that way for stored values to be found.
    static constexpr const char* USER_ID = "prefs_user_id";
    static constexpr const char* USER_KEY = "prefs_user_key";  // kept in the protected store only
    // Purchases and the rating prompt.
    static constexpr const char* PAID = "prefs_key_paid";
    // Starts with the whole text of PAID, but keys match as complete strings, so the entries are
    // independent.
    static constexpr const char* PAID_CASH = "prefs_key_paid_cash";
    static constexpr const char* PAID_GOLD = "prefs_key_paid_gold";
    static constexpr const char* PAID_NEW_GIFT = "prefs_key_paid_new_gift";
    static constexpr const char* VIP_LEVEL = "prefs_key_vip_level";
    static constexpr const char* RATE_CLICKED = "prefs_key_rate_clicked";
    static constexpr const char* RATE_LEVEL = "prefs_key_rate_level";
    // Equipment, items and energy.
    static constexpr const char* BUFF_N = "prefs_key_buff_%d";
    // unlockEquipBox saves it after capping it at EQUIP_UNLOCK_MAX.
    static constexpr const char* EQUIP_UNLOCK_COUNT = "prefs_key_equip_unlock_count";
    // Indexed by slot, not by buff; the value is the buff id, or -1 for an empty slot.
    static constexpr const char* EQUIP_BUFF_N = "prefs_key_equip_buff_%d";
    // Clearing it goes together with setting SELECTED_GUN_INDEX_N for index 1 to 0, as
    // lockSecondGun does.
    static constexpr const char* SECOND_GUN_UNLOCKED = "prefs_key_second_gun_unlocked";
    // Reads as 2 when nothing is stored, as does GRENADE, so a new profile starts with two of
    // each.
    static constexpr const char* AID = "prefs_key_aid";
    static constexpr const char* GRENADE = "prefs_key_grenade";
    // Read through a bounded getter, so a stored value outside 1 to ARMOR_MAX_LEVEL isn't taken
    // over as it stands.
    static constexpr const char* ARMOR_LEVEL = "prefs_key_armor_level";
    // Armour points, not a level. They are stored without a clamp and read as 50 when absent.
    static constexpr const char* ARMOR = "prefs_key_armor";
    // Only meaningful together with CURRENT_STAMINA_TIME: the points as of the last change,
    // without those earned since the stamp.
    static constexpr const char* CURRENT_STAMINA = "prefs_key_current_stamina";
    // Start of the running refill period, which may lie before the last change because
    // resetStamina carries a remainder over. It goes through SaveStore's time functions, not the
    // int calls used for the points.
    static constexpr const char* CURRENT_STAMINA_TIME = "prefs_key_current_stamina_time";
    // Derived from the stamp, the current stamina and the full stamina, so it goes stale when one
    // of them changes, until setStaminaFullRestoreTime runs again.
    static constexpr const char* STAMINA_FULL_RESTORE_TIME = "prefs_key_stamina_full_restore_time";
    // Battle rank and tally.
    static constexpr const char* BATTLE_RANK = "prefs_key_battle_rank";
    // A running total that isn't reset on a new rank; a value of 250, for example, has already
    // passed the thresholds of ranks 1 and 2.
    static constexpr const char* BATTLE_EXP = "prefs_key_battle_exp";
    static constexpr const char* BATTLE_WON = "prefs_key_battle_won";
    static constexpr const char* BATTLE_LOST = "prefs_key_battle_lost";
    // Starts at 1 when absent and stops at LOCAL_BATTLE_LEVEL_MAX. It is separate from the battle
    // rank.
    static constexpr const char* LOCAL_BATTLE_LEVEL = "prefs_key_local_battle_level";
    // Despite the name it is used as a mark: failures store at most 1, and a value above 0 allows
    // the recommendation.
    static constexpr const char* FAILED_COUNT = "prefs_key_failed_count";
    // Lifetime counters.
    static constexpr const char* KILLS = "prefs_key_kills";
    static constexpr const char* FATAL_HITS = "prefs_key_fatal_hits";
    static constexpr const char* HEADSHOTS = "prefs_key_headshots";
    static constexpr const char* MISSION_COUNT = "prefs_key_mission_count";
    static constexpr const char* BOSS_COUNT = "prefs_key_boss_count";
    // The text contains "current", which the constant's name leaves out, so look for the stored
    // entry by its text.
    static constexpr const char* COMPLETED_MISSION_INDEX = "prefs_key_current_completed_mission_index";
    // The day, the login streak and the daily values.
    static constexpr const char* LAST_YEAR = "prefs_key_last_year";
    // Kept beside the year because a day number alone would repeat from one year to the next.
    static constexpr const char* LAST_DAY = "prefs_key_last_day";
    static constexpr const char* CONSECUTIVE_COUNT = "prefs_key_consecutive_count";
    static constexpr const char* DAILY_REWARD_ACHIEVED = "prefs_key_daily_reward_achieved";
    static constexpr const char* DAILY_KILL_ZOMBIE_COUNT = "prefs_key_daily_kill_zombie_count";
    static constexpr const char* DAILY_BOSS_KILLED = "prefs_key_daily_boss_killed";
    static constexpr const char* DAILY_HERO_MISSION_FINISHED = "prefs_key_daily_hero_mission_finished";
    static constexpr const char* DAILY_AID_COUNT = "prefs_key_daily_aid_count";
    static constexpr const char* DAILY_GRENADE_COUNT = "prefs_key_daily_grenade_count";
    // One entry per index: index 3 becomes prefs_key_daily_task_rewarded_3. Used without
    // SaveStore::key, the placeholder would stay in the name and the indexes would share one
    // entry.
    static constexpr const char* DAILY_TASK_REWARDED_N = "prefs_key_daily_task_rewarded_%d";
    static constexpr const char* FREESPIN_USED_N = "prefs_key_freespin_used_%d";
    // A single entry, apart from the indexed FREESPIN_USED_N; writing one doesn't change the
    // other.
    static constexpr const char* DAILY_FREESPIN_USED = "prefs_key_daily_freespin_used";
    static constexpr const char* SLOTS_NEW = "prefs_key_slots_new";
    static constexpr const char* WEAPON_NEW = "prefs_key_weapon_new";
    // Achievements claimed.
    static constexpr const char* ACHIEVEMENT_KILLS_N = "prefs_key_achievement_kills_%d";
    static constexpr const char* ACHIEVEMENT_BUFF_N = "prefs_key_achievement_buff_%d";
    // The two-digit form is part of the saved name: index 3 gives prefs_key_achievement_gun_03 and
    // index 12 ends in 12. With a plain "%d", entries below 10 would no longer be found.
    static constexpr const char* ACHIEVEMENT_GUN_NN = "prefs_key_achievement_gun_%02d";
    // Tutorials.
    static constexpr const char* GUIDE_UNLOCK = "prefs_key_guide_unlock";
    static constexpr const char* GUIDE_UPGRADE = "prefs_key_guide_upgrade";
    static constexpr const char* GUIDE_AMMO = "prefs_key_guide_ammo";
    // A separate entry from GUIDE_AMMO, so resetting that tutorial means handling both.
    static constexpr const char* GUIDE_AMMO_COUNT = "prefs_key_guide_ammo_count";
    static constexpr const char* GUIDE_EQUIP = "prefs_key_guide_equip";
    static constexpr const char* GUIDE_MISSION = "prefs_key_guide_mission";
    static constexpr const char* GUIDE_GRENADE = "prefs_key_guide_grenade";
    static constexpr const char* GUIDE_AID = "prefs_key_guide_aid";
    static constexpr const char* GUIDE_SWITCH = "prefs_key_guide_switch";
    static constexpr const char* GUIDE_OVERHEAT = "prefs_key_guide_overheat";
    static constexpr const char* GUIDE_SHOT_HEAD = "prefs_key_guide_shot_head";
    static constexpr const char* GUIDE_BATTLE = "prefs_key_guide_battle";
    static constexpr const char* GUIDE_BATTLE_INTRO = "prefs_key_guide_battle_intro";
    // Differs from the entry above only by its ending; the two are stored separately and easy to
    // mix up.
    static constexpr const char* GUIDE_BATTLE_INTRO_SHOW = "prefs_key_guide_battle_intro_show";
    static constexpr const char* CHECK_NETWORK_BEFORE_BATTLE_GUIDE =
        "prefs_key_check_network_before_battle_guide";
    // Story dialogues.
    static constexpr const char* SECOND_AREA_DIALOG = "prefs_key_second_area_dialog";
    static constexpr const char* THIRD_AREA_DIALOG = "prefs_key_third_area_dialog";
    static constexpr const char* FOURTH_AREA_DIALOG = "prefs_key_fourth_area_dialog";
    static constexpr const char* HAMMER_MAN_DIALOG = "prefs_key_hammer_man_dialog";
    static constexpr const char* COMMON_MISSION_DIALOG_INDEX = "prefs_key_common_mission_dialog_index";
    static constexpr const char* BOSS_MISSION_DIALOG_INDEX = "prefs_key_boss_mission_dialog_index";
    static constexpr const char* SHOW_TRIAL_GUN_DEFINITELY = "prefs_key_show_trial_gun_definitely";
    // Guns, per gun id 1-16.
    static constexpr const char* GUN_LEVEL_N = "prefs_key_gun_level_%d";
    static constexpr const char* GUN_UNLOCKED_N = "prefs_key_gun_unlocked_%d";
    static constexpr const char* GUN_BULLET_N = "prefs_key_gun_bullet_%d";
    // Can't collide with GUN_BULLET_N, whose name continues with a number where this one has
    // "clip".
    static constexpr const char* GUN_BULLET_CLIP_N = "prefs_key_gun_bullet_clip_%d";
    static constexpr const char* GUN_OVERHEAT_N = "prefs_key_gun_overheat_%d";
    // Belongs to the same gun id as GUN_OVERHEAT_N, so both need the same index.
    static constexpr const char* GUN_OVERHEAT_TIME_N = "prefs_key_gun_overheat_time_%d";
    // Loadout.
    static constexpr const char* SELECTED_GUN_INDEX_N = "prefs_key_selected_gun_index_%d";
    // Takes no index, unlike SELECTED_GUN_INDEX_N, so there is one value for the whole loadout.
    static constexpr const char* LAST_GUN_INDEX = "prefs_key_last_gun_index";
    // Special offer.
    static constexpr const char* LAST_SPECIAL_TIME = "prefs_key_last_special_time";
    static constexpr const char* LAST_SPECIAL_FINISHED = "prefs_key_last_special_finished";
    // Like the two entries above it has no index, so the profile holds one special offer state at
    // a time.
    static constexpr const char* SPECIAL_MIN_GAP_TIME = "prefs_key_special_min_gap_time";
};
