/*
 * Serves the friend list and the requests that lead to it, for the calling player. A friendship
 * begins as a pending request from addFriend, shows up in the other player's getAllRequests and
 * becomes real when that player accepts it through dealFriendRequest. An unknown or unsuitable
 * player is answered with an error number, while an action that is neither accept nor reject
 * throws BadParams.
 */
#include "tools/localserver/commands/FriendCommands.h"

#include "tools/localserver/CommandContext.h"
#include "tools/localserver/CommandTable.h"
#include "tools/localserver/ErrorNumbers.h"
#include "tools/localserver/Params.h"
#include "tools/localserver/Rows.h"

namespace localserver {

namespace {

Json getFriends(CommandContext& ctx, const std::string& name, const Params&) {
    Json rows = Json::array();
    // Friends whose player record can't be found are left out, so the list may be shorter than the
    // stored one. Without friends "data" is an empty array, not a missing member.
    for (const int64_t id : ctx.friends.friendsOf(ctx.me().id))
        if (const auto player = ctx.players.find(id)) rows.push_back(Rows::friendRow(*player));
    Json out = Rows::result(name);
    out["data"] = std::move(rows);
    return out;
}

Json addFriend(CommandContext& ctx, const std::string& name, const Params& p) {
    const std::string pid = p.text("pid");
    // Compared as text before the lookup, so one's own id gets its own error number and never
    // reaches the friend store.
    if (pid == ctx.me().idText()) return Rows::result(name, CANNOT_ADD_SELF, "that is your own id");
    const auto other = ctx.players.findByText(pid);
    if (!other) return Rows::result(name, PLAYER_NOT_FOUND, "no player has that id");
    if (ctx.friends.areFriends(ctx.me().id, other->id))
        return Rows::result(name, ALREADY_FRIEND, "already friends");
    // Records a request and nothing more; the two are not friends until the other side accepts.
    ctx.friends.request(ctx.me().id, other->id, ctx.now);
    return Rows::result(name);
}

Json getAllRequests(CommandContext& ctx, const std::string& name, const Params&) {
    Json rows = Json::array();
    for (const FriendStore::Request& request : ctx.friends.pendingFor(ctx.me().id))
        rows.push_back(Rows::requestRow(request, ctx.nameOf(request.owner)));
    Json out = Rows::result(name);
    out["data"] = std::move(rows);
    return out;
}

Json dealFriendRequest(CommandContext& ctx, const std::string& name, const Params& p) {
    // Both members are checked before the request is looked up, so a bad action is refused even
    // when the request number is unknown.
    const int64_t rno = p.integerText("rno");
    const std::string action = p.text("action");
    if (action != "accept" && action != "reject")
        throw BadParams("member \"action\" is neither accept nor reject");
    const auto request = ctx.friends.findRequest(rno);
    // Only the asked player settles a request, and only once.
    if (!request || request->target != ctx.me().id || request->result != FriendStore::PENDING)
        return Rows::result(name, BAD_PARAMS, "no such request waits for you");
    if (action == "accept") {
        // The request is closed first, and the friendship is written only if the asker still has a
        // player record. If not, the request still ends as accepted and the reply is a success.
        ctx.friends.settle(rno, FriendStore::ACCEPTED);
        if (ctx.players.find(request->owner)) ctx.friends.befriend(request->owner, request->target, ctx.now);
    } else {
        ctx.friends.settle(rno, FriendStore::REJECTED);
    }
    return Rows::result(name);
}

Json searchFriend(CommandContext& ctx, const std::string& name, const Params& p) {
    const auto player = ctx.players.findByText(p.text("pid"));
    if (!player) return Rows::result(name, PLAYER_NOT_FOUND, "no player has that id");
    Json out = Rows::result(name);
    // The player's members go directly into the reply here, not into a "data" array as in
    // getFriends.
    Rows::friendMembers(out, *player);
    return out;
}

Json deleteFriend(CommandContext& ctx, const std::string& name, const Params& p) {
    const auto other = ctx.players.findByText(p.text("pid"));
    if (!other) return Rows::result(name, PLAYER_NOT_FOUND, "no player has that id");
    // Whether the two were friends isn't checked first, and the reply is the same success either
    // way.
    ctx.friends.unfriend(ctx.me().id, other->id);
    return Rows::result(name);
}

}  // namespace

void FriendCommands::addTo(CommandTable& table) {
    table.add("getFriends", getFriends);
    table.add("addFriend", addFriend);
    table.add("getAllRequests", getAllRequests);
    table.add("dealFriendRequest", dealFriendRequest);
    table.add("searchFriend", searchFriend);
    table.add("deleteFriend", deleteFriend);
}

}  // namespace localserver
