#pragma once

#include <string>

#include "net/Cmd.h"

// The reply of "getNews".
struct GetNewsCmdOutput : CmdOutput {
    int version = 0;
    std::string url;
};

// The news page.
class GetNewsCmd : public CmdWithOutput<GetNewsCmdOutput> {
public:
    GetNewsCmd() : CmdWithOutput(Cmd::GET_NEWS_CMD_NAME) {}
};
