/*
 * Sends mail between players and lets the caller list, delete and mark the mail in its own inbox.
 * Sending resolves the receiver's id text to a player first, and the other commands pass the
 * caller's id along with the request to the mail store.
 */
#include "tools/localserver/commands/MailCommands.h"

#include "tools/localserver/CommandContext.h"
#include "tools/localserver/CommandTable.h"
#include "tools/localserver/ErrorNumbers.h"
#include "tools/localserver/Params.h"
#include "tools/localserver/Rows.h"
#include "tools/localserver/Utf8.h"
#include "tools/localserver/WorldRules.h"

namespace localserver {

namespace {

Json sendMail(CommandContext& ctx, const std::string& name, const Params& p) {
    const std::string receiver = p.text("receiver");
    const std::string content = p.base64Text("content");
    // The limit applies to the decoded text, not to its base64 form, and a mail of exactly
    // MAIL_LENGTH is accepted. This runs before the receiver lookup, so an overlong mail is
    // refused as such even when the receiver is unknown.
    if (Utf8::length(content) > WorldRules::MAIL_LENGTH)
        throw BadParams("member \"content\" is longer than " + std::to_string(WorldRules::MAIL_LENGTH) +
                        " characters");
    // A mail to oneself arrives like any other.
    const auto other = ctx.players.findByText(receiver);
    if (!other) return Rows::result(name, PLAYER_NOT_FOUND, "no player has that id");
    ctx.mails.send(ctx.me().id, other->id, content, ctx.now);
    return Rows::result(name);
}

Json getMails(CommandContext& ctx, const std::string& name, const Params&) {
    // Every mail in the inbox has the caller as receiver, so that name is read once, while the
    // sender's is looked up for each row.
    const std::string ownName = ctx.me().name;
    Json rows = Json::array();
    for (const MailStore::Mail& mail : ctx.mails.inbox(ctx.me().id))
        rows.push_back(Rows::mailRow(mail, ctx.nameOf(mail.sender), ownName));
    Json out = Rows::result(name);
    out["data"] = std::move(rows);
    return out;
}

Json deleteMail(CommandContext& ctx, const std::string& name, const Params& p) {
    // The caller's id goes with the mail id, which is what ties the deletion to the player's own
    // mail.
    ctx.mails.remove(ctx.me().id, p.integer("mid"));
    return Rows::result(name);
}

Json markRead(CommandContext& ctx, const std::string& name, const Params& p) {
    ctx.mails.markRead(ctx.me().id, p.integer("mid"));
    return Rows::result(name);
}

}  // namespace

void MailCommands::addTo(CommandTable& table) {
    table.add("sendMail", sendMail);
    table.add("getMails", getMails);
    table.add("deleteMail", deleteMail);
    table.add("markRead", markRead);
}

}  // namespace localserver
