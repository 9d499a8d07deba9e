#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "peers/HttpPeer.h"

namespace testing_support {

// A local game server for tests of the command sender: it takes request envelopes by POST at
// PATH on 127.0.0.1 and answers scripted replies, in order; with no reply scripted it answers
// every command of the envelope with errno 0, except a "sumarise" whose twenty members are not
// those of the protocol, in their order and of their types: that one gets errno 827.
// "/elsewhere" answers the same way, so a client that followed a redirect there would be caught.
class GameServerPeer {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* PATH = "/zombies/index.php";
    static constexpr const char* ELSEWHERE = "/elsewhere";
    static constexpr int BAD_PARAMS = 827;

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        bool gzip = false;     // the body is sent gzip-compressed with "Content-Encoding: gzip"
        std::string location;  // a "Location" header
        int delayMs = 0;       // the answer waits this long first
        // Sent as a "Content-Encoding" header over a body that is already encoded. The server
        // compresses a body of a compressible type ("application/json", "text/...") once more
        // when the client takes it compressed: give such bodies another type.
        std::string contentEncoding;
        // When `pieces` is not 0, the body is streamed in chunks instead: `head`, `piece` repeated
        // `pieces` times, then `tail`, for as long as the client takes them.
        std::string head;
        std::string piece;
        std::size_t pieces = 0;
        std::string tail;
    };
    // Makes the reply from the envelope the client sent (null when the body is not JSON).
    using Responder = std::function<Reply(const Json& envelope)>;

    GameServerPeer();
    void start();
    std::string url() const { return m_http.url(PATH); }
    int port() const { return m_http.port(); }

    // The next request gets this reply (replies are used in the order queued).
    void reply(Reply reply);
    // The next request gets {"results": results}.
    void replyResults(Json results);
    // Replaces the answer used when nothing is queued.
    void setResponder(Responder responder);

    static Reply resultsReply(Json results);
    // errno 0 for every command of the envelope (827 for a malformed "sumarise").
    static Reply okFor(const Json& envelope);
    // "cmd" then the summary's twenty members in the protocol's order, each of its type (the gift
    // tally one-member objects in ascending key order).
    static bool isWellFormedSummary(const Json& cmd);
    static std::string gzip(const std::string& text);

    std::vector<HttpPeer::Seen> requests() { return m_http.requests(); }
    // The bytes of streamed bodies the client has taken so far, all requests together.
    std::size_t streamedBytes() const { return m_streamed.load(); }
    // The request bodies parsed (a body that is not JSON gives null).
    std::vector<Json> envelopes();

private:
    void answer(const httplib::Request& req, httplib::Response& res);
    void stream(const Reply& reply, httplib::Response& res);

    HttpPeer m_http;
    std::mutex m_mutex;
    std::deque<Reply> m_queue;
    Responder m_responder;
    std::atomic<std::size_t> m_streamed{0};
};

}  // namespace testing_support
