#pragma once

// The player profile, all static, kept in the preference store. Only what the start-up, the
// sound player and the Java bridges use is here so far.
class Player {
public:
    // Reads the stored switches; called once at launch.
    static void init();

    static bool isSoundEnabled() { return s_soundEnabled; }
    static void setSoundEnabled(bool enabled);
    static bool isMusicEnabled() { return s_musicEnabled; }
    // Stores the switch, then starts the music last played again, or stops it.
    static void setMusicEnabled(bool enabled);

    // The stored level ("prefs_key_level", default 1).
    static int getLevel();
    // The cash balance ("prefs_key_cash", default 20000).
    static int getCoins();
    // The diamond balance ("prefs_key_coins", default 20).
    static int getDiamonds();

    // Whether anything was ever bought with real money ("prefs_key_paid", default false).
    static bool isPaid();
    static void setPaid();
    // Reloads the diamonds from their key (default 20); refuses a change below 0 (false, nothing
    // changed), else stores the new balance.
    static bool changeDiamond(int delta);

private:
    static bool s_soundEnabled;
    static bool s_musicEnabled;
};
