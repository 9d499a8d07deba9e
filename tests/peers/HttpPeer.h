#pragma once

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A local HTTP server for tests of the game's HTTP clients: it listens on 127.0.0.1 at a port
// the system picks, serves on a thread of its own and notes every request it answered.
//
//   HttpPeer peer;
//   peer.get("/x", [](const httplib::Request&, httplib::Response& res) { ... });
//   peer.start();
//   ... request peer.url("/x") ...
class HttpPeer {
public:
    // A request as the server saw it.
    struct Seen {
        std::string method;
        std::string target;  // path and query as sent
        std::string body;
        std::string contentType;
        std::string acceptEncoding;
        std::string connection;
        httplib::MultipartFormDataMap parts;
    };

    HttpPeer();
    // On a port given, such as one from closedPort() (a server that was down comes up); port()
    // is -1 when it cannot be had.
    explicit HttpPeer(int port);
    ~HttpPeer();  // stops serving and waits for the server thread
    HttpPeer(const HttpPeer&) = delete;
    HttpPeer& operator=(const HttpPeer&) = delete;

    // Handlers, added before `start`. The request is noted before the handler runs, so it is in
    // `requests()` by the time the client has its answer.
    void get(const std::string& pattern, httplib::Server::Handler handler);
    void post(const std::string& pattern, httplib::Server::Handler handler);
    httplib::Server& server() { return m_server; }
    // Starts serving; returns once the server accepts connections.
    void start();

    int port() const { return m_port; }
    std::string url(const std::string& target) const;
    std::vector<Seen> requests();

    // A port on 127.0.0.1 where nothing listens (it was free a moment ago), for a server to take.
    static int closedPort();
    // A port on 127.0.0.1 that refuses every connection for the rest of the program: it stays
    // bound without listening, so no other test's server can take it in the meantime.
    static int refusingPort();

private:
    httplib::Server::Handler noting(httplib::Server::Handler handler);

    httplib::Server m_server;
    int m_port = -1;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<Seen> m_seen;
};

}  // namespace testing_support
