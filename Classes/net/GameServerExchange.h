#pragma once

#include <atomic>
#include <cstddef>
#include <string>

// One POST of a request envelope to the game server with libcurl: JSON body, a gzip or deflate
// reply accepted, no redirects followed, no signals, http and https only (https with the peer's
// certificate and host name checked). The reply is capped: once more than `maxReplyBytes` have
// come, as sent or as inflated, the transfer stops and the reply is dropped (CappedReply).
class GameServerExchange {
public:
    struct Request {
        std::string url;
        std::string body;
        long connectTimeoutMs = 8000;
        long timeoutMs = 20000;
        std::size_t maxReplyBytes = 8 * 1024 * 1024;
    };

    struct Result {
        bool transferred = false;  // false: no handle, or the transfer failed or timed out
        long status = 0;           // the HTTP status of a transfer
        std::string body;          // the whole reply body
        std::string error;         // why the transfer failed
        bool tooLarge = false;     // stopped at the cap (transferred is false then)
        std::size_t received = 0;  // reply body bytes taken, as they came
        std::size_t inflated = 0;  // and as they were inflated
    };

    // Blocks until the exchange ends; a set `cancel` stops a transfer in flight.
    static Result post(const Request& request, const std::atomic<bool>& cancel);

    // libcurl's write callback: hands the bytes to the CappedReply `user`; stops the transfer when
    // it takes no more.
    static std::size_t curl_write(char* data, std::size_t size, std::size_t count, void* user);
};
