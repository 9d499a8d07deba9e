#include "data/Player.h"

#include "frame/Preferences.h"
#include "frame/SoundPlayer.h"

namespace {
constexpr const char* KEY_SOUND_ENABLED = "prefs_key_sound_enabled";
constexpr const char* KEY_MUSIC_ENABLED = "prefs_key_music_enabled";
constexpr const char* KEY_LEVEL = "prefs_key_level";
constexpr const char* KEY_CASH = "prefs_key_cash";
constexpr const char* KEY_PAID = "prefs_key_paid";
constexpr const char* KEY_DIAMONDS = "prefs_key_coins";
constexpr int DEFAULT_LEVEL = 1;
constexpr int DEFAULT_CASH = 20000;
constexpr int DEFAULT_DIAMONDS = 20;
}  // namespace

bool Player::s_soundEnabled = true;
bool Player::s_musicEnabled = true;

void Player::init() {
    const Preferences* prefs = Preferences::getInstance();
    s_soundEnabled = prefs->getBoolForKey(KEY_SOUND_ENABLED, true);
    s_musicEnabled = prefs->getBoolForKey(KEY_MUSIC_ENABLED, true);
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

int Player::getLevel() {
    return Preferences::getInstance()->getIntForKey(KEY_LEVEL, DEFAULT_LEVEL);
}

int Player::getCoins() {
    return Preferences::getInstance()->getIntForKey(KEY_CASH, DEFAULT_CASH);
}

int Player::getDiamonds() {
    return Preferences::getInstance()->getIntForKey(KEY_DIAMONDS, DEFAULT_DIAMONDS);
}

bool Player::isPaid() {
    return Preferences::getInstance()->getBoolForKey(KEY_PAID, false);
}

void Player::setPaid() {
    Preferences::getInstance()->setBoolForKey(KEY_PAID, true);
}

bool Player::changeDiamond(int delta) {
    Preferences* prefs = Preferences::getInstance();
    const int balance = prefs->getIntForKey(KEY_DIAMONDS, DEFAULT_DIAMONDS);
    if (balance + delta < 0) return false;
    prefs->setIntForKey(KEY_DIAMONDS, balance + delta);
    return true;
}
