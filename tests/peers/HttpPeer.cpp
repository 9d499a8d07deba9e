#include "peers/HttpPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace testing_support {

HttpPeer::HttpPeer() {
    m_port = m_server.bind_to_any_port("127.0.0.1");
}

HttpPeer::HttpPeer(int port) {
    m_port = m_server.bind_to_port("127.0.0.1", port) ? port : -1;
}

httplib::Server::Handler HttpPeer::noting(httplib::Server::Handler handler) {
    return [this, handler](const httplib::Request& req, httplib::Response& res) {
        Seen seen{req.method,
                  req.target,
                  req.body,
                  req.get_header_value("Content-Type"),
                  req.get_header_value("Accept-Encoding"),
                  req.get_header_value("Connection"),
                  req.files};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_seen.push_back(std::move(seen));
        }
        handler(req, res);
    };
}

void HttpPeer::get(const std::string& pattern, httplib::Server::Handler handler) {
    m_server.Get(pattern, noting(std::move(handler)));
}

void HttpPeer::post(const std::string& pattern, httplib::Server::Handler handler) {
    m_server.Post(pattern, noting(std::move(handler)));
}

HttpPeer::~HttpPeer() {
    m_server.stop();
    if (m_thread.joinable()) m_thread.join();
}

void HttpPeer::start() {
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    for (int i = 0; i < 500 && !m_server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

std::string HttpPeer::url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + target;
}

std::vector<HttpPeer::Seen> HttpPeer::requests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_seen;
}

namespace {

// Binds a socket to a free port on 127.0.0.1; the port, or -1.
int bindFreePort(int& fd) {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        return ntohs(address.sin_port);
    return -1;
}

}  // namespace

int HttpPeer::refusingPort() {
    int fd = -1;
    const int port = bindFreePort(fd);
    // The socket is kept (never closed) on purpose: see the header.
    if (port < 0 && fd >= 0) ::close(fd);
    return port;
}

int HttpPeer::closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    int port = -1;
    socklen_t length = sizeof(address);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0) ::close(fd);
    return port;
}

}  // namespace testing_support
