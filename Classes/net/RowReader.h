#pragma once

#include "frame/JsonHelper.h"
#include "net/rows/AdminMailInfo.h"
#include "net/rows/FriendInfo.h"
#include "net/rows/GunInfo.h"
#include "net/rows/ItemInfo.h"
#include "net/rows/MailInfo.h"
#include "net/rows/PlayerHistoryRankInfo.h"
#include "net/rows/PlayerRankInfo.h"
#include "net/rows/RequestInfo.h"

// Reads one reply row from a JSON element. A missing key, a value of another type or an element
// that is not an object leaves the row's start values; base64 texts are stored decoded.
class RowReader {
public:
    static FriendInfo readFriend(const JsonNode& element);
    static RequestInfo readRequest(const JsonNode& element);
    static MailInfo readMail(const JsonNode& element);
    static AdminMailInfo toAdminMail(const MailInfo& mail);
    static PlayerRankInfo readRank(const JsonNode& element);
    static PlayerHistoryRankInfo readHistoryRank(const JsonNode& element);
    static GunInfo readGun(const JsonNode& element);
    static ItemInfo readItem(const JsonNode& element);
};
