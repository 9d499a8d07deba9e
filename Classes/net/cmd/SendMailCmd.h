#pragma once

#include "net/Cmd.h"

// The reply of "sendMail".
struct SendMailCmdOutput : CmdOutput {};

// Sends a mail to a player.
class SendMailCmd : public CmdWithOutput<SendMailCmdOutput> {
public:
    SendMailCmd() : CmdWithOutput(Cmd::SEND_MAIL_CMD_NAME) {}
};
