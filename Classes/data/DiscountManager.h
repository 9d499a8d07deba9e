#pragma once

#include <cstdint>
#include <string>

enum DiscountType {
    DISCOUNT_PACKS = 0,  // the currency packs; the special offer belongs to them
    DISCOUNT_OTHER = 1,
    DISCOUNT_TYPE_COUNT = 2,
};

// The store's bonus rates and the timed special offer: a window of 1800 s in which the currency
// packs are sold under their special-offer ids. A window may open at hub entry, with a chance of
// 0.25, once the minimum gap since the last one has passed. The window's start and its finished
// flag are stored, so a window is resumed after a restart; the poster flags last for the run.
class DiscountManager {
public:
    static constexpr int64_t SPECIAL_OFFER_TIME = 1800;
    static constexpr double SPECIAL_ODDS = 0.25;
    static constexpr int SPECIAL_MIN_GAP_DEFAULT = 86400;

    static DiscountManager* getInstance() {
        static DiscountManager s_instance;
        return &s_instance;
    }

    // A fresh manager as a new run would make it (the singleton is the one the game uses).
    DiscountManager();

    // At hub entry once the player is above level 1.
    void checkSpecialOffer();
    bool isSpecialOfferOn();
    // "HH:MM:SS" of the time left; empty (and the window closed) when the clock went back.
    std::string getSpecialOfferLeftTime();
    // The bonus percentage: amount x (1 + rate / 100).
    int getDiscountRate(int kind);
    // Gives the kind another rate, for the packs also while the special offer runs. The game keeps
    // 100 throughout (loadDiscountInfo); tests reach what other rates show through this.
    void setDiscountRate(int kind, int rate);
    const std::string& getPic(int kind) const;
    bool isDiscountShown(int kind) const;
    void setDiscountShown(int kind);
    bool isSpecialShown() const { return m_specialShown; }
    void setSpecialShown() { m_specialShown = true; }
    bool isPostLoaded(int) const { return false; }
    int getSpecialMinGapTime() const;
    void setSpecialMinGapTime(int seconds);
    void saveSpecialOfferTime();
    void loadDiscountInfo();
    static bool isInWeekend();

    static std::string s_WriteablePath;

private:
    static bool isKind(int kind) { return kind >= 0 && kind < DISCOUNT_TYPE_COUNT; }
    void finishSpecialOffer();

    int m_rates[DISCOUNT_TYPE_COUNT] = {};
    int m_specialRate = 100;
    std::string m_pics[DISCOUNT_TYPE_COUNT];
    bool m_shown[DISCOUNT_TYPE_COUNT] = {};
    bool m_specialOn = false;
    int64_t m_specialStart = 0;
    bool m_specialShown = false;
};
