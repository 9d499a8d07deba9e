/*
 * Answers the running week's table, the all-time table, and last week's rank with its reward. The
 * friends and world variants share their functions, and the kind string picks the players
 * compared, the reward list and the claim. Rank and reward are worked out anew on each request, so
 * showing a reward and paying it rest on the same calculation in lastWeek.
 */
#include "tools/localserver/commands/RankCommands.h"

#include <algorithm>

#include "tools/localserver/Clock.h"
#include "tools/localserver/CommandContext.h"
#include "tools/localserver/CommandTable.h"
#include "tools/localserver/Params.h"
#include "tools/localserver/Rows.h"

namespace localserver {

namespace {
// These strings are also the keys of the "weekly_rewards" lists and part of each claim. Changing
// one would cut it off from its rewards and from the claims already recorded.
constexpr const char* FRIENDS = "friends";
constexpr const char* WORLD = "world";

// The caller is included, so a player without friends still gets a table with one row.
std::vector<int64_t> meAndFriends(CommandContext& ctx) {
    std::vector<int64_t> ids = ctx.friends.friendsOf(ctx.me().id);
    ids.insert(ids.begin(), ctx.me().id);
    return ids;
}

Json weeklyRank(CommandContext& ctx, const std::string& name, const Params&) {
    const int64_t week = Calendar::weekIndex(ctx.now);
    // Friends who have not played this week are listed too, with nothing counted.
    std::vector<WeeklyResult> rows;
    for (const int64_t id : meAndFriends(ctx)) {
        // A player without a row this week gets an empty one. Its level would be 0, so the level
        // is then taken from the player record.
        WeeklyResult row = ctx.weekly.find(id, week).value_or(WeeklyResult{id, week});
        if (row.level == 0)
            if (const auto player = ctx.players.find(id)) row.level = player->level;
        rows.push_back(row);
    }
    // Wins decide first, then kills: 3 wins with 10 kills stand above 2 wins with 50. The lower
    // player id settles a tie, which keeps the order the same from one request to the next.
    std::sort(rows.begin(), rows.end(), [](const WeeklyResult& a, const WeeklyResult& b) {
        if (a.battleWin != b.battleWin) return a.battleWin > b.battleWin;
        if (a.kill != b.kill) return a.kill > b.kill;
        return a.player < b.player;
    });
    const int64_t next = Calendar::nextWeekStart(ctx.now);
    Json data = Json::array();
    for (const WeeklyResult& row : rows)
        data.push_back(Rows::weeklyRow(row, ctx.nameOf(row.player), ctx.now, next));
    Json out = Rows::result(name);
    out["data"] = std::move(data);
    return out;
}

Json historyRank(CommandContext& ctx, const std::string& name, const Params&) {
    Json data = Json::array();
    for (const PlayerRecord& player : ctx.players.ranked(RankCommands::WORLD_TABLE_SIZE))
        data.push_back(Rows::historyRow(player));
    Json out = Rows::result(name);
    out["data"] = std::move(data);
    return out;
}

// A rank of 0 stands for no rank, and a reward of 0 for nothing to claim.
struct LastWeek {
    int64_t week = 0;
    int64_t rank = 0;
    int64_t reward = 0;
};

LastWeek lastWeek(CommandContext& ctx, const char* kind) {
    LastWeek last;
    last.week = Calendar::weekIndex(ctx.now) - 1;
    // Building a std::string makes this compare the characters; two plain pointers would compare
    // addresses.
    if (std::string(kind) == FRIENDS) {
        const std::vector<int64_t> ids = meAndFriends(ctx);
        last.rank = ctx.weekly.rankOf(ctx.me().id, &ids, last.week);
    } else {
        last.rank = ctx.weekly.rankOf(ctx.me().id, nullptr, last.week);
    }
    // Parsing with exceptions off turns malformed text into a value that is not an object, so the
    // reward stays 0 and the request still succeeds.
    const Json rewards = Json::parse(ctx.world.meta("weekly_rewards"), nullptr, false);
    // Ranks start at 1 and list positions at 0: with [500, 300, 100], rank 2 earns 300 and rank 4
    // earns nothing. The order of the tests matters, because indexing a const object needs the key
    // to exist and rank 0 would give position -1.
    if (last.rank > 0 && rewards.is_object() && rewards.contains(kind) && rewards[kind].is_array() &&
        static_cast<std::size_t>(last.rank) <= rewards[kind].size() &&
        rewards[kind][last.rank - 1].is_number_integer())
        last.reward = rewards[kind][last.rank - 1].get<int64_t>();
    return last;
}

Json lastWeekRank(CommandContext& ctx, const std::string& name, const char* kind) {
    const LastWeek last = lastWeek(ctx, kind);
    Json out = Rows::result(name);
    out["rank"] = last.rank;
    out["reward"] = last.reward;
    // Nothing to claim counts as picked, so the game offers no popup for it.
    out["picked"] = last.reward == 0 || ctx.claims.weeklyPicked(ctx.me().id, last.week, kind);
    return out;
}

// The reward is paid once; a second claim, or one without a reward, pays 0.
Json pickLastWeek(CommandContext& ctx, const std::string& name, const char* kind) {
    const LastWeek last = lastWeek(ctx, kind);
    int64_t paid = 0;
    // The claim is recorded before the money moves, and payment depends on its success, so a
    // repeated request finds the claim taken and pays 0. Without a reward no claim is recorded.
    if (last.reward > 0 && ctx.claims.pickWeekly(ctx.me().id, last.week, kind, ctx.now)) {
        paid = last.reward;
        // The game credits it as cash.
        ctx.players.addBalance(ctx.me().id, paid, 0);
        ctx.refreshCaller();
    }
    Json out = Rows::result(name);
    // The member is named "gold" although the amount went to the cash balance.
    out["gold"] = paid;
    return out;
}

}  // namespace

void RankCommands::addTo(CommandTable& table) {
    table.add("getWeeklyRank", weeklyRank);
    table.add("getHistoryRank", historyRank);
    // The kind is fixed at registration by each wrapper and is not read from the request.
    table.add("getLastWeekRank", [](CommandContext& ctx, const std::string& name, const Params&) {
        return lastWeekRank(ctx, name, FRIENDS);
    });
    table.add("getLastWeekWorldRank", [](CommandContext& ctx, const std::string& name, const Params&) {
        return lastWeekRank(ctx, name, WORLD);
    });
    table.add("pickLastWeekRank", [](CommandContext& ctx, const std::string& name, const Params&) {
        return pickLastWeek(ctx, name, FRIENDS);
    });
    table.add("pickLastWeekWorldRank", [](CommandContext& ctx, const std::string& name, const Params&) {
        return pickLastWeek(ctx, name, WORLD);
    });
}

}  // namespace localserver
