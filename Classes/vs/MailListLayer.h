#pragma once

#include <vector>

#include "net/rows/AdminMailInfo.h"
#include "net/rows/MailInfo.h"
#include "net/rows/RequestInfo.h"

// The mail list. For now only its process-wide caches, which the hub's mail badge reads; they
// stay empty until the mail screens fetch mail.
class MailListLayer {
public:
    static inline std::vector<MailInfo> s_myMailInfos;
    static inline std::vector<AdminMailInfo> s_adminMailInfos;
    static inline std::vector<RequestInfo> s_requestInfos;

private:
    MailListLayer() = delete;
};
