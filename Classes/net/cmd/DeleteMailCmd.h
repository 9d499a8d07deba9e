#pragma once

#include "net/Cmd.h"

// The reply of "deleteMail".
struct DeleteMailCmdOutput : CmdOutput {};

// Deletes a mail.
class DeleteMailCmd : public CmdWithOutput<DeleteMailCmdOutput> {
public:
    DeleteMailCmd() : CmdWithOutput(Cmd::GET_DELETE_MAIL_CMD_NAME) {}
};
