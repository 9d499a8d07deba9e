#pragma once

#include <cstddef>
#include <string>

#include "frame/JsonHelper.h"

// The network log: request envelopes and reply bodies of the game server, written only while the
// network_log setting is on (it is off unless a settings file turns it on). Secrets never reach
// it: the values of every "Password", "key" and "sessionid" member, wherever they stand, are
// written as "***"; a reply that is not JSON, or is nested deeper than the JSON limit, is noted by
// its length only.
class NetworkLog {
public:
    static constexpr std::size_t MAX_TEXT = 16384;
    static constexpr const char* HIDDEN = "***";

    static bool isOn();
    // A copy of the node with the secret values replaced.
    static JsonNode redacted(const JsonNode& node);
    static void logRequest(const JsonNode& envelope);
    static void logReply(const std::string& reply);
};
