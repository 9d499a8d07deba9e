#include "data/Player.h"

#include "frame/Preferences.h"

namespace {
constexpr const char* KEY_PAID = "prefs_key_paid";
constexpr const char* KEY_DIAMONDS = "prefs_key_coins";
constexpr int DEFAULT_DIAMONDS = 20;
}  // namespace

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
