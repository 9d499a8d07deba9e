#include "data/Player.h"

#include "frame/Preferences.h"
#include "net/platform/JniUtils.h"

namespace {
constexpr const char* KEY_PAID = "prefs_key_paid";
constexpr const char* KEY_DIAMONDS = "prefs_key_coins";
constexpr int DEFAULT_DIAMONDS = 20;
constexpr const char* KEY_USER_ID = "prefs_user_id";
constexpr const char* KEY_USER_KEY = "prefs_user_key";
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

std::string Player::getDevicedID() {
    return JniUtils::getDeviceID();
}

std::string Player::getPlayerID() {
    return Preferences::getInstance()->getStringForKey(KEY_USER_ID, "");
}

void Player::setPlayerID(const std::string& id) {
    Preferences::getInstance()->setStringForKey(KEY_USER_ID, id);
}

std::string Player::getPassword() {
    return Preferences::getInstance()->getStringForKey(KEY_USER_KEY, "");
}

void Player::setPassword(const std::string& password) {
    Preferences::getInstance()->setStringForKey(KEY_USER_KEY, password);
}
