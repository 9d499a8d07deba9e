/*
 * Handles login reward claims, gift codes, and the credits and charges that the device reports.
 * The reported amounts are checked first, then applied to the stored player, and the reply is
 * built by balances, which reloads the caller before reading. For login rewards and gift codes the
 * claim store decides whether this is the first time.
 */
#include "tools/localserver/commands/RewardCommands.h"

#include <algorithm>

#include "tools/localserver/Clock.h"
#include "tools/localserver/CommandContext.h"
#include "tools/localserver/CommandTable.h"
#include "tools/localserver/ErrorNumbers.h"
#include "tools/localserver/Params.h"
#include "tools/localserver/Rows.h"

namespace localserver {

namespace {

// Negative amounts are refused because they would reverse the command: a reward would take money
// away, and playerConsume would add some.
int64_t amount(const Params& p, const char* key) {
    const int64_t n = p.integer(key);
    if (n < 0) throw BadParams(std::string("member \"") + key + "\" is negative");
    return n;
}

int64_t amountIn(const Json& object, const char* key) {
    // Must come before the indexing below, since operator[] on a const object requires the key to
    // exist.
    if (!object.contains(key)) throw BadParams(std::string("member \"content\" has no \"") + key + "\"");
    const int64_t n = Params::integerValue(object[key], std::string("member \"content\".\"") + key + "\"");
    if (n < 0) throw BadParams(std::string("member \"content\".\"") + key + "\" is negative");
    return n;
}

Json balances(CommandContext& ctx, const std::string& name) {
    // The commands write to the store, not to the caller held in the context. Without this reload
    // the reply would show the balances from before the change.
    ctx.refreshCaller();
    Json out = Rows::result(name);
    out["gold"] = ctx.me().gold;
    out["cash"] = ctx.me().cash;
    return out;
}

Json dailyLoginReward(CommandContext& ctx, const std::string& name, const Params& p) {
    const std::string deviceId = p.text("deviceid");
    std::string claimant;
    // A signed-in player claims by player id. The device id counts only when the envelope names no
    // user, so a request that names a user but has no caller is told to sign in. The prefixes keep
    // device "42" apart from player 42.
    if (ctx.caller)
        claimant = "player:" + ctx.me().idText();
    else if (ctx.envelopeUser.empty() && !deviceId.empty())
        claimant = "device:" + deviceId;
    else
        return Rows::result(name, SESSION_INVALID, "sign in to claim the login reward");
    const ClaimStore::LoginClaim claim = ctx.claims.claimLoginReward(claimant, Calendar::dayIndex(ctx.now));
    Json out = Rows::result(name);
    // Sent as the text "true" or "false", not as a JSON boolean.
    out["isPicked"] = claim.alreadyPicked ? "true" : "false";
    out["streak"] = claim.streak;
    return out;
}

Json giftCode(CommandContext& ctx, const std::string& name, const Params& p) {
    const std::string code = p.text("cdkey");
    const auto found = ctx.claims.findGiftCode(code);
    // Both refusals are the game's "not found": it closes the dialog with its message, where any
    // other number would open an error box offering a retry that cannot succeed.
    if (!found) return Rows::result(name, PLAYER_NOT_FOUND, "unknown gift code");
    // Redeeming comes before the credit, so a code this player has already used returns here
    // without paying.
    if (!ctx.claims.redeem(code, ctx.me().id, ctx.now))
        return Rows::result(name, PLAYER_NOT_FOUND, "you have redeemed this gift code already");
    ctx.players.addBalance(ctx.me().id, found->cash, found->gold);
    Json out = Rows::result(name);
    // These are the amounts the code grants, not the player's new balances.
    out["cash"] = found->cash;
    out["gold"] = found->gold;
    return out;
}

Json contentReward(CommandContext& ctx, const std::string& name, const Params& p, const char* typeKey) {
    const Json& content = p.object("content");
    // Both amounts and the type member are read before the credit, so a malformed request pays
    // nothing. The type must be an integer, but its value isn't used.
    const int64_t cash = amountIn(content, "cash");
    const int64_t gold = amountIn(content, "gold");
    (void)p.integer(typeKey);
    ctx.players.addBalance(ctx.me().id, cash, gold);
    return balances(ctx, name);
}

Json playerConsume(CommandContext& ctx, const std::string& name, const Params& p) {
    const int64_t gold = amount(p, "gold");
    const int64_t cash = amount(p, "cash");
    PlayerRecord me = ctx.me();
    // Balances stop at 0: spending 50 from 30 leaves 0, and the command still succeeds.
    me.gold = std::max<int64_t>(0, me.gold - gold);
    me.cash = std::max<int64_t>(0, me.cash - cash);
    ctx.players.update(me);
    return balances(ctx, name);
}

Json clientReward(CommandContext& ctx, const std::string& name, const Params& p) {
    const int64_t gold = amount(p, "gold");
    const int64_t cash = amount(p, "cash");
    ctx.players.addBalance(ctx.me().id, cash, gold);
    return balances(ctx, name);
}

Json levelReward(CommandContext& ctx, const std::string& name, const Params& p) {
    const int64_t gold = amount(p, "gold");
    const int64_t cash = amount(p, "cash");
    const int64_t itemType = p.integer("item_type");
    const int64_t count = amount(p, "amount");
    ctx.players.addBalance(ctx.me().id, cash, gold);
    // With an amount of 0 the item store isn't touched and the reply says 0. Otherwise the reply's
    // "amount" is what addItem returns, not the amount in the request.
    const int64_t total = count > 0 ? ctx.armoury.addItem(ctx.me().id, itemType, count) : 0;
    Json out = balances(ctx, name);
    out["item_type"] = itemType;
    out["amount"] = total;
    return out;
}

}  // namespace

void RewardCommands::addTo(CommandTable& table) {
    // The false goes with the handler's own branch for requests without a caller. The other
    // handlers use ctx.me() unconditionally.
    table.add("getDailyLoginReward", dailyLoginReward, false);
    table.add("getCDkeyReward", giftCode);
    table.add("rewardAchievement", [](CommandContext& ctx, const std::string& name, const Params& p) {
        return contentReward(ctx, name, p, "type");
    });
    table.add("rewardDailyTask", [](CommandContext& ctx, const std::string& name, const Params& p) {
        return contentReward(ctx, name, p, "task_type");
    });
    table.add("playerConsume", playerConsume);
    table.add("clientReward", clientReward);
    table.add("levelReward", levelReward);
}

}  // namespace localserver
