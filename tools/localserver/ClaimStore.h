#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace localserver {

class Database;

// What can be claimed once: gift codes (once per player), the daily login reward (once per
// calendar day, with its streak) and last week's ranking rewards (once per week and kind).
class ClaimStore {
public:
    static constexpr int64_t MAX_STREAK = 5;

    explicit ClaimStore(Database& db) : m_db(db) {}

    struct GiftCode {
        int64_t cash = 0;
        int64_t gold = 0;
    };
    void addGiftCode(const std::string& code, int64_t cash, int64_t gold);
    std::optional<GiftCode> findGiftCode(const std::string& code);
    // False when the player had redeemed it already.
    bool redeem(const std::string& code, int64_t player, int64_t now);

    struct LoginClaim {
        bool alreadyPicked = false;  // today's reward had been given
        int64_t streak = 0;          // consecutive days with a claim, up to MAX_STREAK
    };
    // Claims today's login reward for a claimant ("player:<id>" or "device:<id>").
    LoginClaim claimLoginReward(const std::string& claimant, int64_t day);

    // False when that week's reward of that kind was picked already.
    bool pickWeekly(int64_t player, int64_t week, const std::string& kind, int64_t now);
    bool weeklyPicked(int64_t player, int64_t week, const std::string& kind);

private:
    Database& m_db;
};

}  // namespace localserver
