#pragma once

#include <atomic>
#include <cstddef>
#include <string>

// One POST of a request envelope to the game server with libcurl: JSON body, every content
// encoding libcurl can decode accepted, no redirects followed, no signals, http and https only
// (https with the peer's certificate and host name checked).
class GameServerExchange {
public:
    struct Request {
        std::string url;
        std::string body;
        long connectTimeoutMs = 8000;
        long timeoutMs = 20000;
    };

    struct Result {
        bool transferred = false;  // false: no handle, or the transfer failed or timed out
        long status = 0;           // the HTTP status of a transfer
        std::string body;          // the whole reply body
        std::string error;         // why the transfer failed
    };

    // Blocks until the exchange ends; a set `cancel` stops a transfer in flight.
    static Result post(const Request& request, const std::atomic<bool>& cancel);

    // libcurl's write callback: appends the bytes to the std::string `user`.
    static std::size_t curl_write(char* data, std::size_t size, std::size_t count, void* user);
};
