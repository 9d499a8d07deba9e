#pragma once

#include <string>

// The player profile, all static, kept in the preference store.
class Player {
public:
    // Whether anything was ever bought with real money ("prefs_key_paid", default false).
    static bool isPaid();
    static void setPaid();
    // Reloads the diamonds from their key (default 20); refuses a change below 0 (false, nothing
    // changed), else stores the new balance.
    static bool changeDiamond(int delta);

    // The device id from the Java side.
    static std::string getDevicedID();
    // The game-server account from the registration reply ("prefs_user_id", "prefs_user_key");
    // empty before registration.
    static std::string getPlayerID();
    static void setPlayerID(const std::string& id);
    static std::string getPassword();
    static void setPassword(const std::string& password);
};
