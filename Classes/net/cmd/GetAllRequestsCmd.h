#pragma once

#include <vector>

#include "net/Cmd.h"
#include "net/rows/RequestInfo.h"

// The reply of "getAllRequests".
struct GetAllRequestsCmdOutput : CmdOutput {
    std::vector<RequestInfo> requests;
};

// The friend requests waiting for an answer.
class GetAllRequestsCmd : public CmdWithOutput<GetAllRequestsCmdOutput> {
public:
    GetAllRequestsCmd() : CmdWithOutput(Cmd::GET_ALL_REQUESTS_CMD_NAME) {}
};
