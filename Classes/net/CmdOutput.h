#pragma once

#include <string>

// The part every command's output record shares: the error number and text of its reply
// ("errno" and "error"; 0 and "" until a reply sets them).
struct CmdOutput {
    int errorNO = 0;
    std::string error;
};
