/*
 * Answers the commands for accounts, data versions and a player's own state. Each handler takes
 * the request's context, the command's name and its parameters, and builds its reply on
 * Rows::result(name). register creates an account and hands out its key, login trades that key for
 * a session, and the later commands work on ctx.me(). Handlers that change the player write to the
 * store first and then refresh the caller held in the context.
 */
#include "tools/localserver/commands/AccountCommands.h"

#include <algorithm>

#include "tools/localserver/Clock.h"
#include "tools/localserver/CommandContext.h"
#include "tools/localserver/CommandTable.h"
#include "tools/localserver/ErrorNumbers.h"
#include "tools/localserver/Params.h"
#include "tools/localserver/Rows.h"
#include "tools/localserver/Utf8.h"
#include "tools/localserver/WorldRules.h"

namespace localserver {

namespace {

// The values are read and dropped: nothing here stores them, so the calls matter only for the
// checks that p.text() makes.
void readDeviceMembers(const Params& p) {
    for (const char* key : {"Device ID", "Device Type", "OS Version", "locale"})
        (void)p.text(key);
}

// What the world gives every newcomer: friends, waiting mails (a minute apart, oldest first) and
// a last week counted as played.
void welcome(CommandContext& ctx, int64_t id) {
    // With exceptions turned off, text that is not JSON gives a discarded value, which is no
    // object, so the newcomer simply gets no welcome.
    const Json welcome = Json::parse(ctx.world.meta("welcome"), nullptr, false);
    if (!welcome.is_object()) return;
    // Entries that are not integers, or that name no known player, are skipped and do not stop the
    // rest.
    if (welcome.contains("friends") && welcome["friends"].is_array())
        for (const Json& friendId : welcome["friends"])
            if (friendId.is_number_integer() && ctx.players.find(friendId.get<int64_t>()))
                ctx.friends.befriend(friendId.get<int64_t>(), id, ctx.now);
    if (welcome.contains("mails") && welcome["mails"].is_array()) {
        const Json& mails = welcome["mails"];
        // With three mails and now at 1000, this starts at 820 and the mails are dated 880, 940
        // and 1000. The time moves on before an entry is checked, so a skipped mail still uses up
        // its minute.
        int64_t when = ctx.now - 60 * static_cast<int64_t>(mails.size());
        for (const Json& mail : mails) {
            when += 60;
            if (!mail.is_object() || !mail.contains("sender") || !mail["sender"].is_number_integer() ||
                !mail.contains("content") || !mail["content"].is_string())
                continue;
            const int64_t sender = mail["sender"].get<int64_t>();
            // The admin sender is let through without being looked up as a player.
            if (sender != MailStore::ADMIN_SENDER && !ctx.players.find(sender)) continue;
            ctx.mails.send(sender, id, mail["content"].get<std::string>(), when);
        }
    }
    if (welcome.contains("last_week") && welcome["last_week"].is_object()) {
        const Json& w = welcome["last_week"];
        WeeklyResult row;
        row.player = id;
        // The week before the current one, so the result counts as finished from the newcomer's
        // first day.
        row.week = Calendar::weekIndex(ctx.now) - 1;
        row.kill = w.value("kill", int64_t{0});
        row.criticalHit = w.value("critical_hit", int64_t{0});
        row.headShot = w.value("head_shot", int64_t{0});
        row.mission = w.value("mission", int64_t{0});
        row.bossKill = w.value("boss_kill", int64_t{0});
        row.battleCount = w.value("battle_count", int64_t{0});
        row.battleWin = w.value("battle_win", int64_t{0});
        row.level = 1;
        row.lastUpdate = ctx.now;
        // A row without battles or kills is not stored, even when other members are set.
        if (row.battleCount > 0 || row.kill > 0) ctx.weekly.add(row);
    }
}

// The account is created first because the friend requests, friendships and mails all need its id.
// Greeters only send a request, while the friends in welcome() are joined at once.
Json registerPlayer(CommandContext& ctx, const std::string& name, const Params& p) {
    readDeviceMembers(p);
    const PlayerStore::NewAccount account = ctx.players.create(p.text("Device ID"), ctx.now);
    // The players the world names greet every newcomer with a friend request.
    const Json greeters = Json::parse(ctx.world.meta("greeters"), nullptr, false);
    if (greeters.is_array())
        for (const Json& id : greeters)
            if (id.is_number_integer() && ctx.players.find(id.get<int64_t>()))
                ctx.friends.request(id.get<int64_t>(), account.id, ctx.now);
    welcome(ctx, account.id);
    ctx.log("registered player " + std::to_string(account.id));
    Json out = Rows::result(name);
    out["Player ID"] = std::to_string(account.id);
    // This is the key that login later expects under the same member name.
    out["Password"] = account.key;
    return out;
}

// The player comes from ctx.envelopeUser and not from the command's own members. An unknown player
// and a wrong key get the same answer, and the key is compared only once a player was found.
Json login(CommandContext& ctx, const std::string& name, const Params& p) {
    const std::string key = p.text("Password");
    readDeviceMembers(p);
    (void)p.integer("Current Data Version");
    const auto player = ctx.players.findByText(ctx.envelopeUser);
    if (!player || !ctx.players.keyMatches(player->id, key))
        return Rows::result(name, SESSION_INVALID, "the player id and account key do not match");
    const std::string session = ctx.players.openSession(player->id, ctx.now);
    // Login sets the caller itself, so the parts of the reply named in loginBundle() have a player
    // to answer for.
    ctx.caller = ctx.players.find(player->id);
    ctx.log("player " + player->idText() + " logged in");
    Json out = Rows::result(name);
    out["sessionid"] = session;
    out["time_now"] = ctx.now;
    out["time_next"] = Calendar::nextWeekStart(ctx.now);
    return out;
}

Json changeName(CommandContext& ctx, const std::string& name, const Params& p) {
    const std::string typed = p.base64Text("name");
    // Kept at the length the name popup sends; neither the text sent nor the part kept may be
    // a forbidden name.
    const std::string kept = Utf8::prefix(typed, WorldRules::NAME_LENGTH);
    const std::vector<std::string>& forbidden = ctx.pack->forbiddenNames;
    // The full text is compared as well because a forbidden name longer than NAME_LENGTH would no
    // longer match once cut.
    const bool typedForbidden = std::find(forbidden.begin(), forbidden.end(), typed) != forbidden.end();
    if (typedForbidden || !WorldRules::isNameAcceptable(kept, &forbidden))
        return Rows::result(name, BAD_PARAMS, kept.empty() ? "the name is empty" : "the name is not allowed");
    ctx.players.setName(ctx.me().id, kept);
    // Without this, ctx.me() could still show the old name to whatever runs later in the request.
    ctx.refreshCaller();
    return Rows::result(name);
}

Json ping(CommandContext&, const std::string& name, const Params&) {
    return Rows::result(name);
}

// Sends the tuning data only to a device that is behind. With the pack at 7, a device at 5 gets
// DATA_UPDATE and the data, while one at 7 or 9 gets a plain result with 7. A pack version of 0 or
// less never causes an update, and the device's own version is sent back.
Json checkDataVersion(CommandContext& ctx, const std::string& name, const Params& p) {
    (void)p.integer("apk_version");
    const std::string packageName = p.text("package_name");
    const int64_t deviceVersion = p.integer("data_version");
    const int64_t packVersion = ctx.pack->dataVersion;
    if (packVersion > 0 && deviceVersion < packVersion) {
        Json out = Rows::result(name, DATA_UPDATE, "newer tuning data");
        // A copy, because the members added below belong to this reply and not to the shared pack.
        Json data = ctx.pack->tuning;
        data["apk_expire"] = 0;
        data["package_name"] = packageName;
        data["data_version"] = packVersion;
        out["data"] = std::move(data);
        return out;
    }
    Json out = Rows::result(name);
    Json version = Json::object();
    version["apk_expire"] = 0;
    version["data_version"] = packVersion > 0 ? packVersion : deviceVersion;
    out["checkDataVersion"] = std::move(version);
    return out;
}

Json news(CommandContext&, const std::string& name, const Params&) {
    Json out = Rows::result(name);
    out["version"] = 0;
    out["url"] = "";
    return out;
}

Json playerInfo(CommandContext& ctx, const std::string& name, const Params&) {
    Json out = Rows::result(name);
    Rows::playerInfoMembers(out, ctx.me());
    return out;
}

// Shared by getExtInfo and getAchievement: both get a bare result with no further members.
Json nothingMore(CommandContext&, const std::string& name, const Params&) {
    return Rows::result(name);
}

Json guns(CommandContext& ctx, const std::string& name, const Params&) {
    Json out = Rows::result(name);
    // Starts as an array, so a player without guns gets an empty list and not null.
    Json rows = Json::array();
    for (const ArmouryStore::Gun& gun : ctx.armoury.guns(ctx.me().id))
        rows.push_back(Rows::gunRow(gun));
    out["data"] = std::move(rows);
    return out;
}

Json items(CommandContext& ctx, const std::string& name, const Params&) {
    Json out = Rows::result(name);
    Json rows = Json::array();
    for (const ArmouryStore::Item& item : ctx.armoury.items(ctx.me().id))
        rows.push_back(Rows::itemRow(item));
    out["data"] = std::move(rows);
    return out;
}

}  // namespace

// Built on the first call and kept for the life of the program, so callers may hold on to the
// reference. The sequence of names matters, since it is the sending order.
const std::vector<const char*>& AccountCommands::loginBundle() {
    static const std::vector<const char*> s_names = {
        "getPlayerInfo", "getExtInfo",     "getAchievement", "getGuns",  "getItems",
        "getWeeklyRank", "getHistoryRank", "getNews",        "getMails", "getAllRequests"};
    return s_names;
}

// The handlers added with `false` are ones that never use ctx.me(): they run for requests that may
// come before a login. A handler that needs the player must be added without it.
void AccountCommands::addTo(CommandTable& table) {
    table.add("register", registerPlayer, false);
    table.add("login", login, false);
    table.add("changeName", changeName);
    table.add("ping", ping, false);
    table.add("checkDataVersion", checkDataVersion, false);
    table.add("getNews", news, false);
    table.add("getPlayerInfo", playerInfo);
    table.add("getExtInfo", nothingMore);
    table.add("getAchievement", nothingMore);
    table.add("getGuns", guns);
    table.add("getItems", items);
}

}  // namespace localserver
