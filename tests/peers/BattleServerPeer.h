#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "peers/HttpPeer.h"

namespace testing_support {

// A local battle server for tests of the battle-server client, on 127.0.0.1 at a free port:
// - GET SCRIPT_PATH (function=1): {"battleid": "<id>"} of the newest stored report whose header
//   has the requested level and scene, else {"battleid": "null"};
// - POST SCRIPT_PATH (multipart, function=2): stores the part "file" when it reads as a report;
// - GET REPORT_PATH + id: the stored report of that id (only ids this server made), else 404.
// Scripted replies go before that behaviour, in the order queued. Reports are read with a small
// reader of this file's own (zlib and big-endian reads), so an upload is checked from outside
// the game.
class BattleServerPeer {
public:
    static constexpr const char* SCRIPT_PATH = "/zombies/battle/game/Battle.php";
    static constexpr const char* REPORT_PATH = "/zombies/battle/upload/s3/r/d/";

    // Holds a reply back until the test opens it (or the peer goes).
    class Gate {
    public:
        void open();
        void wait();

    private:
        std::mutex m_mutex;
        std::condition_variable m_opened;
        bool m_open = false;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        int delayMs = 0;
        std::shared_ptr<Gate> gate;  // waited on before answering
    };

    // A report's header and stamps.
    struct Report {
        struct Gun {
            int id = 0, level = 0, bullets = 0, totalBullets = 0;
        };
        int version = 0, level = 0, battleTime = 0;
        std::string deviceId, name;
        int64_t missionZombieSeed = 0, bossSeed = 0;
        int sceneType = 0, buffMask = 0, gunSlot = 0;
        Gun guns[2];
        int maxArmor = 0;
        std::vector<uint64_t> stamps;
        std::string inflated;  // every byte
    };

    // An upload as it was stored.
    struct Upload {
        std::string id;
        std::string function;
        std::string deviceId;  // the form field
        std::string gzip;      // the file part
        Report report;
    };

    BattleServerPeer();
    explicit BattleServerPeer(int port);  // on a port given (e.g. where a server was down)
    ~BattleServerPeer();                  // opens every gate, then stops
    void start();
    int port() const { return m_http.port(); }
    // "127.0.0.1:<port>", for the battle_server_host settings.
    std::string host() const { return "127.0.0.1:" + std::to_string(port()); }

    void scriptMatch(Reply reply);
    void scriptDownload(Reply reply);
    void scriptUpload(Reply reply);
    static Reply matchReply(const std::string& battleId);

    // Stores a report as an upload would; returns its id (empty when it does not read).
    std::string store(const std::string& gzip);
    std::vector<Upload> uploads();  // by POST, in order
    std::vector<HttpPeer::Seen> requests() { return m_http.requests(); }

    // Reads gzip report bytes: nullopt when they are not gzip, inflate with an error, hold 256
    // bytes or fewer, or their text lengths run past the header.
    static std::optional<Report> parse(const std::string& gzip);
    static std::optional<std::string> gunzip(const std::string& gzip);
    static std::string gzip(const std::string& bytes);

private:
    void install();
    bool scripted(std::deque<Reply>& queue, httplib::Response& res);
    void answerMatch(const httplib::Request& req, httplib::Response& res);
    void answerUpload(const httplib::Request& req, httplib::Response& res);
    void answerDownload(const httplib::Request& req, httplib::Response& res);

    HttpPeer m_http;
    std::mutex m_mutex;
    std::deque<Reply> m_matches, m_downloads, m_uploadReplies;
    std::vector<std::shared_ptr<Gate>> m_gates;
    std::map<std::string, std::string> m_reports;  // id -> gzip
    std::vector<Upload> m_uploads;
    std::vector<std::pair<std::string, Report>> m_index;  // id and header, oldest first
    int m_nextId = 1;
};

}  // namespace testing_support
