#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/JavaValue.h"

namespace hubprofile {

// A profile that opens the hub with something to do in every extra: the menu tutorials done, the
// day begun (so the game's new-day check keeps what is set), today's login reward open on day 5 of
// the streak, the 200 kills of the first daily task, gun 1 at its last upgrade level, 260 lifetime
// kills (three kill achievements reached) and 4 diamonds.
class HubProfile {
public:
    // The calendar day the profile is dated: the year and the day of the year, 0-based, as the
    // game's local date counts it.
    struct Day {
        int year = 0;
        int dayOfYear = 0;
    };

    // The local date of "YYYY-MM-DD"; false when the text is no such date.
    static bool parseDay(const std::string& text, Day& day);
    // Today's local date.
    static Day today();

    // The preference keys and values, in writing order.
    static std::vector<std::pair<std::string, platform::JavaValue>> entries(const Day& day);
    // Writes them into the data folder's preference store, keeping its other keys; false with a
    // message when the folder or the file cannot be written.
    static bool write(const std::string& dataDir, const Day& day, std::string& error);
};

}  // namespace hubprofile
