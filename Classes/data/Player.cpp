#include "data/Player.h"

#include "frame/Preferences.h"
#include "frame/SoundPlayer.h"

namespace {
constexpr const char* KEY_SOUND_ENABLED = "prefs_key_sound_enabled";
constexpr const char* KEY_MUSIC_ENABLED = "prefs_key_music_enabled";
constexpr const char* KEY_LEVEL = "prefs_key_level";
constexpr const char* KEY_CASH = "prefs_key_cash";
constexpr const char* KEY_DIAMONDS = "prefs_key_coins";
}  // namespace

bool Player::s_soundEnabled = true;
bool Player::s_musicEnabled = true;
int Player::s_level = 1;
int Player::s_cash = 20000;
int Player::s_diamonds = 20;

void Player::init() {
    const Preferences* prefs = Preferences::getInstance();
    s_soundEnabled = prefs->getBoolForKey(KEY_SOUND_ENABLED, true);
    s_musicEnabled = prefs->getBoolForKey(KEY_MUSIC_ENABLED, true);
    s_level = prefs->getIntForKey(KEY_LEVEL, 1);
    s_cash = prefs->getIntForKey(KEY_CASH, 20000);
    s_diamonds = prefs->getIntForKey(KEY_DIAMONDS, 20);
}

void Player::setSoundEnabled(bool enabled) {
    s_soundEnabled = enabled;
    Preferences::getInstance()->setBoolForKey(KEY_SOUND_ENABLED, enabled);
}

void Player::setMusicEnabled(bool enabled) {
    s_musicEnabled = enabled;
    Preferences::getInstance()->setBoolForKey(KEY_MUSIC_ENABLED, enabled);
    if (enabled)
        SoundPlayer::repalyBGMusic();
    else
        SoundPlayer::stopBGMusic();
}
