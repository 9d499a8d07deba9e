#pragma once

// The player profile, all static, kept in the preference store. Only the switches and balances
// the start-up and the sound player read are here so far.
class Player {
public:
    // Reads the stored values; called once at launch.
    static void init();

    static bool isSoundEnabled() { return s_soundEnabled; }
    static void setSoundEnabled(bool enabled);
    static bool isMusicEnabled() { return s_musicEnabled; }
    // Stores the switch, then starts the music last played again, or stops it.
    static void setMusicEnabled(bool enabled);

    static int getLevel() { return s_level; }
    // The cash balance ("prefs_key_cash").
    static int getCoins() { return s_cash; }
    // The diamond balance ("prefs_key_coins").
    static int getDiamonds() { return s_diamonds; }

private:
    static bool s_soundEnabled;
    static bool s_musicEnabled;
    static int s_level;
    static int s_cash;
    static int s_diamonds;
};
