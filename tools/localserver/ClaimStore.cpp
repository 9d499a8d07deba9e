/*
 * Records once-only claims in SQLite tables. For gift codes and weekly picks an INSERT OR IGNORE
 * decides whether a claim is the first, while the login reward reads the last claim, works out the
 * streak and writes it back.
 */
#include "tools/localserver/ClaimStore.h"

#include <algorithm>

#include "tools/localserver/Database.h"

namespace localserver {

void ClaimStore::addGiftCode(const std::string& code, int64_t cash, int64_t gold) {
    m_db.prepare("INSERT OR REPLACE INTO gift_codes(code, cash, gold) VALUES(?, ?, ?)")
        .bind(1, code)
        .bind(2, cash)
        .bind(3, gold)
        .run();
}

// Only looks the code up; redeem is the step that marks it as used by a player.
std::optional<ClaimStore::GiftCode> ClaimStore::findGiftCode(const std::string& code) {
    Statement s = m_db.prepare("SELECT cash, gold FROM gift_codes WHERE code = ?");
    s.bind(1, code);
    if (!s.step()) return std::nullopt;
    return GiftCode{s.getInt(0), s.getInt(1)};
}

bool ClaimStore::redeem(const std::string& code, int64_t player, int64_t now) {
    m_db.prepare("INSERT OR IGNORE INTO redeemed(code, player, at) VALUES(?, ?, ?)")
        .bind(1, code)
        .bind(2, player)
        .bind(3, now)
        .run();
    // Has to follow the insert directly, as it reports on the latest write: 1 for a new row, 0 for
    // an ignored duplicate.
    return m_db.changes() == 1;
}

ClaimStore::LoginClaim ClaimStore::claimLoginReward(const std::string& claimant, int64_t day) {
    Statement s = m_db.prepare("SELECT day, streak FROM login_claims WHERE claimant = ?");
    s.bind(1, claimant);
    LoginClaim claim;
    if (s.step()) {
        const int64_t lastDay = s.getInt(0);
        const int64_t streak = s.getInt(1);
        if (lastDay == day) return {true, streak};
        // With day 100 and streak 4 stored, a claim on day 101 gives 5, one on day 102 stays at 5,
        // and one on day 104 after a gap starts again at 1.
        claim.streak = lastDay == day - 1 ? std::min(streak + 1, MAX_STREAK) : 1;
    } else {
        claim.streak = 1;
    }
    m_db.prepare("INSERT OR REPLACE INTO login_claims(claimant, day, streak) VALUES(?, ?, ?)")
        .bind(1, claimant)
        .bind(2, day)
        .bind(3, claim.streak)
        .run();
    return claim;
}

bool ClaimStore::pickWeekly(int64_t player, int64_t week, const std::string& kind, int64_t now) {
    m_db.prepare("INSERT OR IGNORE INTO weekly_picks(player, week, kind, at) VALUES(?, ?, ?, ?)")
        .bind(1, player)
        .bind(2, week)
        .bind(3, kind)
        .bind(4, now)
        .run();
    return m_db.changes() == 1;
}

bool ClaimStore::weeklyPicked(int64_t player, int64_t week, const std::string& kind) {
    Statement s = m_db.prepare("SELECT 1 FROM weekly_picks WHERE player = ? AND week = ? AND kind = ?");
    s.bind(1, player).bind(2, week).bind(3, kind);
    return s.step();
}

}  // namespace localserver
