#pragma once

#include <vector>

#include "net/Cmd.h"
#include "net/rows/AdminMailInfo.h"
#include "net/rows/MailInfo.h"

// The reply of "getMails".
struct GetMailsCmdOutput : CmdOutput {
    std::vector<MailInfo> mails;            // from players
    std::vector<AdminMailInfo> adminMails;  // from the administrators
};

// The mail box.
class GetMailsCmd : public CmdWithOutput<GetMailsCmdOutput> {
public:
    GetMailsCmd() : CmdWithOutput(Cmd::GET_MAILS_CMD_NAME) {}
};
