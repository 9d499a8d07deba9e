#pragma once

// The player profile, all static, kept in the preference store.
class Player {
public:
    // Whether anything was ever bought with real money ("prefs_key_paid", default false).
    static bool isPaid();
    static void setPaid();
    // Reloads the diamonds from their key (default 20); refuses a change below 0 (false, nothing
    // changed), else stores the new balance.
    static bool changeDiamond(int delta);
};
