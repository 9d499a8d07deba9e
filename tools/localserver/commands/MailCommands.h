#pragma once

namespace localserver {

class CommandTable;

// Mail: sendMail (806 unknown receiver, 807 oneself), getMails, deleteMail, markRead. Deleting
// or marking a mail that is not the player's, or is gone, changes nothing and succeeds, so a
// queued change sent twice does no harm.
class MailCommands {
public:
    static void addTo(CommandTable& table);
};

}  // namespace localserver
