#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The process-wide values a batch's reply sets (the server clock, the mail fetch time, the new
// package address, the session id) and the switch to the IP endpoint after a transport failure.
// The worker collects them while it parses; the per-frame completion publishes them on the
// rendering thread, before any callback of the batch runs, so no other thread ever writes them.
struct ReplyEffects {
    struct ServerClock {
        int64_t timeNow = 0;     // "time_now", server seconds
        int64_t timeNext = 0;    // "time_next": the next weekly ranking
        int64_t deviceTime = 0;  // the device clock when the reply was read
    };

    std::optional<ServerClock> serverClock;  // the last one read stands
    std::optional<int64_t> mailsFetchTime;   // device seconds
    std::optional<std::string> newApkUrl;    // "apk_url" of an expired package
    std::optional<std::string> sessionID;    // "sessionid" of a login
    bool switchToIpEndpoint = false;

    // Writes the values into TimeUtils, GameConstants and CmdSender. Rendering thread.
    void publish() const;
};
