#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

namespace localserver {

class BattleStore;

// The battle server's three requests over the store:
// - the match (GET of the battle script, function=1, level, scene): {"battleid": "<id>"} of the
//   newest report of that level and scene; with `loose`, else the newest uploaded one of the level
//   in any scene; with `bootstrap`, else a generated one for that level and scene (stored, so it
//   is downloaded by its id like any other); else {"battleid": "null"};
// - the upload (multipart POST of the battle script, function=2, the part "file"): stored when it
//   is one gzip member of at most `inflatedLimitBytes` with a header that reads and holds what a
//   battle can make (ReportHeader::isPlayable); answered {"battleid": "<id>"};
// - the download (GET of the report prefix and an id): the stored gzip bytes of an id the store
//   made, else 404.
// A request that is not one of these gets 400 and one log line.
class BattleService {
public:
    struct Options {
        bool loose = false;
        bool bootstrap = false;
        std::size_t inflatedLimitBytes = 1 << 20;
    };
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };
    using Log = std::function<void(const std::string&)>;

    BattleService(BattleStore& store, Options options, Log log);

    Answer match(const std::string& function, const std::string& level, const std::string& scene);
    Answer upload(const std::string& function, const std::string& file);
    Answer download(const std::string& id);

private:
    Answer refuse(int status, const std::string& reason);

    BattleStore& m_store;
    Options m_options;
    Log m_log;
    std::mutex m_matching;
};

}  // namespace localserver
