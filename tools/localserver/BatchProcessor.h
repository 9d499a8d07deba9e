#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "tools/localserver/Json.h"

namespace localserver {

class Clock;
class World;
struct PackFacts;

// Answers one request body: the envelope checked, every command answered in order by one result
// whose "cmd" is the command's name, all of it in one transaction. Batches run one at a time.
//
// - Not the envelope (over the size cap, not JSON, no "cmds" list, a command without a name or
//   with a name the server does not know): HTTP 400 and one log line; nothing is read or written.
// - A command with a member missing or of another type: nothing of the batch is applied and every
//   command is answered with 827 naming the member.
// - A command that acts for a player, without a session that names one: 406 for that command.
// - "login" alone in its batch is answered with the login reply: its own result, then one result
//   for each part the game reads from it.
class BatchProcessor {
public:
    struct Answer {
        int status = 200;
        std::string body;  // the reply, or the reason for a refusal
    };
    using Log = std::function<void(const std::string&)>;

    BatchProcessor(World& world, const PackFacts& pack, const Clock& clock, std::size_t maxBodyBytes,
                   Log log);

    Answer process(const std::string& body);

private:
    Answer refuse(const std::string& reason);

    World& m_world;
    const PackFacts& m_pack;
    const Clock& m_clock;
    std::size_t m_maxBodyBytes;
    Log m_log;
    std::mutex m_writer;  // one batch at a time
};

}  // namespace localserver
