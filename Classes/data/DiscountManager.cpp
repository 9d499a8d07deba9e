/*
 * Runs the store's timed special offer and answers which bonus rate applies to a kind of purchase.
 * The start of the last window and a finished flag are stored; checkSpecialOffer reads them to
 * resume a window, open a new one by chance or mark an old one finished. While a window is on,
 * reads of its state compare the clock with m_specialStart and close it once it has run out or the
 * clock stands before its start. The rates, pictures and shown flags live in memory only.
 */
#include "data/DiscountManager.h"

#include <algorithm>
#include <cstdio>

#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "data/WallClock.h"
#include "engine/files/FileUtils.h"
#include "frame/Preferences.h"
#include "frame/Utils.h"

std::string DiscountManager::s_WriteablePath;

DiscountManager::DiscountManager() {
    s_WriteablePath = engine::FileUtils::getInstance()->getWritablePath();
    loadDiscountInfo();
}

void DiscountManager::loadDiscountInfo() {
    for (int& rate : m_rates)
        rate = 100;
    m_specialRate = 100;
}

void DiscountManager::checkSpecialOffer() {
    m_specialStart = SaveStore::getTime(SaveKeys::LAST_SPECIAL_TIME);
    const int64_t now = WallClock::now();
    const int64_t elapsed = now - m_specialStart;
    // A start in the future means the clock was set back, so nothing is resumed or rolled until
    // the clock has passed it.
    if (elapsed <= 0) return;
    if (elapsed < SPECIAL_OFFER_TIME) {
        // The finished flag keeps a window that was closed early from coming back after a restart.
        if (!Preferences::getInstance()->getBoolForKey(SaveKeys::LAST_SPECIAL_FINISHED, false))
            m_specialOn = true;
        return;
    }
    // Past the gap each check rolls anew; a failed roll stores nothing, so the next check may roll
    // again.
    if (elapsed > getSpecialMinGapTime()) {
        Utils::seedRandom(static_cast<long>(now));
        if (Utils::randomFraction() < SPECIAL_ODDS) {
            saveSpecialOfferTime();
            m_specialOn = true;
        }
        return;
    }
    // Reached when the window is over but the gap is not, for example 2 hours after the start with
    // the default gap of a day.
    Preferences::getInstance()->setBoolForKey(SaveKeys::LAST_SPECIAL_FINISHED, true);
}

void DiscountManager::finishSpecialOffer() {
    m_specialOn = false;
    Preferences::getInstance()->setBoolForKey(SaveKeys::LAST_SPECIAL_FINISHED, true);
}

bool DiscountManager::isSpecialOfferOn() {
    if (!m_specialOn) return false;
    const int64_t elapsed = WallClock::now() - m_specialStart;
    // A clock before the start only switches the offer off in memory. The finished flag stays as
    // it was, so checkSpecialOffer can still resume the window later.
    if (elapsed > SPECIAL_OFFER_TIME)
        finishSpecialOffer();
    else if (elapsed < 0)
        m_specialOn = false;
    return m_specialOn;
}

std::string DiscountManager::getSpecialOfferLeftTime() {
    const int64_t elapsed = WallClock::now() - m_specialStart;
    if (elapsed < 0) {
        m_specialOn = false;
        return std::string();
    }
    // The floor of 0 keeps the text from going negative after the end. The time left is at most
    // 1800 s, so the hours are fixed at 0; 125 s after the start, 1675 s are left and the text is
    // 00:27:55.
    const int64_t left = std::max<int64_t>(0, SPECIAL_OFFER_TIME - elapsed);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", 0, static_cast<int>(left / 60),
                  static_cast<int>(left % 60));
    return text;
}

int DiscountManager::getDiscountRate(int kind) {
    if (!isKind(kind)) return 0;
    // Asking for the packs' rate can itself end the window, because isSpecialOfferOn closes one
    // that has run out.
    if (kind == DISCOUNT_PACKS && isSpecialOfferOn()) return m_specialRate;
    return m_rates[kind];
}

void DiscountManager::setDiscountRate(int kind, int rate) {
    if (!isKind(kind)) return;
    m_rates[kind] = rate;
    if (kind == DISCOUNT_PACKS) m_specialRate = rate;
}

const std::string& DiscountManager::getPic(int kind) const {
    static const std::string s_none;
    return isKind(kind) ? m_pics[kind] : s_none;
}

bool DiscountManager::isDiscountShown(int kind) const {
    return isKind(kind) && m_shown[kind];
}

void DiscountManager::setDiscountShown(int kind) {
    if (isKind(kind)) m_shown[kind] = true;
}

int DiscountManager::getSpecialMinGapTime() const {
    return Preferences::getInstance()->getIntForKey(SaveKeys::SPECIAL_MIN_GAP_TIME, SPECIAL_MIN_GAP_DEFAULT);
}

void DiscountManager::setSpecialMinGapTime(int seconds) {
    Preferences::getInstance()->setIntForKey(SaveKeys::SPECIAL_MIN_GAP_TIME, seconds);
}

void DiscountManager::saveSpecialOfferTime() {
    m_specialStart = WallClock::now();
    SaveStore::setTime(SaveKeys::LAST_SPECIAL_TIME, m_specialStart);
    Preferences::getInstance()->setBoolForKey(SaveKeys::LAST_SPECIAL_FINISHED, false);
}

bool DiscountManager::isInWeekend() {
    const int weekday = WallClock::localDate(WallClock::now()).weekday;
    return weekday == 0 || weekday == 6;
}
