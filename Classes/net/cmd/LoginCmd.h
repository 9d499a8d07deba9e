#pragma once

#include "net/Cmd.h"
#include "net/cmd/GetAchievementOutput.h"
#include "net/cmd/GetAllRequestsCmd.h"
#include "net/cmd/GetGunsOutput.h"
#include "net/cmd/GetHistoryRankCmd.h"
#include "net/cmd/GetItemsOutput.h"
#include "net/cmd/GetMailsCmd.h"
#include "net/cmd/GetNewsCmd.h"
#include "net/cmd/GetPlayerInfoOutput.h"
#include "net/cmd/GetWeeklyRankCmd.h"
#include "net/cmd/JustLoginCmdOutput.h"

// The reply of "login": one part per result of the login bundle. Its own error pair repeats the
// "login" part's.
struct LoginCmdOutput : CmdOutput {
    JustLoginCmdOutput login;
    GetPlayerInfoOutput playerInfo;
    GetAchievementOutput achievement;
    GetGunsOutput guns;
    GetItemsOutput items;
    GetWeeklyRankCmdOutput weeklyRank;
    GetHistoryRankCmdOutput historyRank;
    GetNewsCmdOutput news;
    GetMailsCmdOutput mails;
    GetAllRequestsCmdOutput requests;
};

// Opens a session with the stored account key; the reply brings the whole profile.
class LoginCmd : public CmdWithOutput<LoginCmdOutput> {
public:
    LoginCmd() : CmdWithOutput(Cmd::LOGIN_CMD_NAME) {}
};
