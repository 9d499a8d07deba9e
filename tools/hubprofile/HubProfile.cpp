/*
 * Turns a calendar day into a fixed set of preference entries and stores them in a data folder. A
 * typed date and the current one both pass through dayOf, so they are counted the same way. The
 * resulting Day feeds entries, whose list write saves by value kind and then flushes.
 */
#include "tools/hubprofile/HubProfile.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/PreferenceStore.h"

namespace hubprofile {

namespace {
// mktime fills in tm_yday from the year, month and day of the month. For 2024-06-15 the five
// earlier months hold 152 days, so the result is year 2024, day 166 counted from 0.
HubProfile::Day dayOf(std::tm local) {
    // Noon keeps the day clear of any daylight-saving change.
    local.tm_hour = 12;
    local.tm_min = local.tm_sec = 0;
    // A negative flag makes mktime work out daylight saving for noon itself.
    local.tm_isdst = -1;
    std::mktime(&local);
    return HubProfile::Day{local.tm_year + 1900, local.tm_yday};
}
}  // namespace

bool HubProfile::parseDay(const std::string& text, Day& day) {
    int year = 0, month = 0, date = 0;
    char tail = 0;
    // The trailing %c matches only if something follows the date, so exactly 3 conversions means
    // the text ended there: "2024-06-15x" gives 4 and "2024-06" gives 2. The widths are upper
    // limits, so "2024-6-5" passes.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &date, &tail) != 3) return false;
    if (year < 1970 || month < 1 || month > 12 || date < 1 || date > 31) return false;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = date;
    const Day parsed = dayOf(local);
    // mktime moves 31 April to 1 May: such a day does not exist.
    std::tm check{};
    check.tm_year = year - 1900;
    check.tm_mon = month - 1;
    check.tm_mday = date;
    check.tm_hour = 12;
    check.tm_isdst = -1;
    std::mktime(&check);
    // For 2023-02-29 mktime yields 1 March, so tm_mon is 2 instead of 1 and the date is refused.
    if (check.tm_mon != month - 1 || check.tm_mday != date) return false;
    // Assigned only after the checks, so a refused text leaves the caller's day unchanged.
    day = parsed;
    return true;
}

HubProfile::Day HubProfile::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return dayOf(local);
}

std::vector<std::pair<std::string, platform::JavaValue>> HubProfile::entries(const Day& day) {
    using platform::JavaValue;
    std::vector<std::pair<std::string, JavaValue>> out;
    for (const char* key :
         {"prefs_key_guide_unlock", "prefs_key_guide_upgrade", "prefs_key_guide_ammo",
          "prefs_key_guide_equip", "prefs_key_guide_mission", "prefs_key_guide_battle_intro",
          "prefs_key_guide_battle", "prefs_key_check_network_before_battle_guide", "prefs_key_guide_grenade",
          "prefs_key_guide_aid", "prefs_key_guide_switch", "prefs_key_guide_overheat",
          "prefs_key_guide_shot_head"})
        out.emplace_back(key, JavaValue(true));
    out.emplace_back("prefs_key_last_year", JavaValue(day.year));
    out.emplace_back("prefs_key_last_day", JavaValue(day.dayOfYear));
    out.emplace_back("prefs_key_consecutive_count", JavaValue(5));
    out.emplace_back("prefs_key_daily_reward_achieved", JavaValue(false));
    out.emplace_back("prefs_key_daily_kill_zombie_count", JavaValue(200));
    out.emplace_back("prefs_key_gun_unlocked_1", JavaValue(true));
    out.emplace_back("prefs_key_gun_level_1", JavaValue(3));
    out.emplace_back("prefs_key_kills", JavaValue(260));
    out.emplace_back("prefs_key_coins", JavaValue(4));  // the diamonds
    return out;
}

bool HubProfile::write(const std::string& dataDir, const Day& day, std::string& error) {
    std::error_code ignored;
    // The error code is not examined; the directory test that follows decides, whether the folder
    // is new or was there before.
    std::filesystem::create_directories(dataDir, ignored);
    if (!std::filesystem::is_directory(dataDir)) {
        error = dataDir + ": cannot make the data folder";
        return false;
    }
    platform::PreferenceStore store(dataDir + "/" + platform::DesktopHost::PREFERENCES_FILE);
    for (const auto& [key, value] : entries(day)) {
        // The list holds only bools and ints, so the other branch can assume an int. An entry of
        // another kind needs its own branch here.
        if (value.kind() == platform::JavaValue::Kind::BOOL)
            store.setBool(key, value.asBool());
        else
            store.setInt(key, value.asInt());
    }
    if (!store.flush()) {
        error = store.path() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace hubprofile
