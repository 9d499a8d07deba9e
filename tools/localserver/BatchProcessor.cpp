/*
 * Turns one request body into one HTTP answer. The envelope and all command names are checked
 * first, without touching the database. Then, under a mutex, one context and one transaction serve
 * the commands in order, each through the handler looked up earlier. BadParams from a handler ends
 * the loop and lets the transaction roll back, another exception becomes a 500, and otherwise the
 * commit comes before the reply is written out.
 */
#include "tools/localserver/BatchProcessor.h"

#include "tools/localserver/Clock.h"
#include "tools/localserver/CommandContext.h"
#include "tools/localserver/CommandTable.h"
#include "tools/localserver/ErrorNumbers.h"
#include "tools/localserver/Params.h"
#include "tools/localserver/Rows.h"
#include "tools/localserver/World.h"
#include "tools/localserver/commands/AccountCommands.h"

namespace localserver {

namespace {
constexpr const char* LOGIN = "login";
const Json EMPTY_INPUT = Json::object();

// A text from the request as it may go into a log line: printable ASCII, at most 40 characters.
std::string printable(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && out.size() < 40; ++i)
        out += text[i] >= 0x20 && text[i] < 0x7F ? text[i] : '?';
    return out;
}

// The envelope's "userid" or "sessionid": absent reads as empty, another type is refused.
bool optionalText(const Json& envelope, const char* key, std::string& out) {
    // An absent key leaves out as the caller set it; a JSON null is present and not a string, so
    // it is refused.
    if (!envelope.contains(key)) return true;
    if (!envelope[key].is_string()) return false;
    out = envelope[key].get<std::string>();
    return true;
}
}  // namespace

BatchProcessor::BatchProcessor(World& world, const PackFacts& pack, const Clock& clock,
                               std::size_t maxBodyBytes, Log log)
    : m_world(world), m_pack(pack), m_clock(clock), m_maxBodyBytes(maxBodyBytes), m_log(std::move(log)) {}

BatchProcessor::Answer BatchProcessor::refuse(const std::string& reason) {
    m_log("refused a request: " + reason);
    return Answer{400, reason + "\n"};
}

BatchProcessor::Answer BatchProcessor::process(const std::string& body) {
    if (body.size() > m_maxBodyBytes)
        return refuse("the body is over " + std::to_string(m_maxBodyBytes) + " bytes");
    // With exceptions turned off, bad JSON comes back as a discarded value; a throw here would
    // leave process, as the try block starts further down.
    const Json envelope = Json::parse(body, nullptr, false);
    if (envelope.is_discarded()) return refuse("the body is not JSON");
    if (!envelope.is_object()) return refuse("the body is not a JSON object");
    if (!envelope.contains("cmds") || !envelope["cmds"].is_array())
        return refuse("the envelope has no \"cmds\" list");
    std::string userid;
    std::string sessionid;
    if (!optionalText(envelope, "userid", userid) || !optionalText(envelope, "sessionid", sessionid))
        return refuse("the envelope's \"userid\" or \"sessionid\" is not a string");
    const Json& cmds = envelope["cmds"];
    const CommandTable& table = CommandTable::standard();
    // Resolving all names first means an unknown last command refuses the request before the first
    // one has run. Entry i belongs to cmds[i], and the pointers stay valid because the standard
    // table is static and const.
    std::vector<std::pair<std::string, const CommandTable::Entry*>> commands;
    for (std::size_t i = 0; i < cmds.size(); ++i) {
        const Json& cmd = cmds[i];
        if (!cmd.is_object() || !cmd.contains("cmd") || !cmd["cmd"].is_string())
            return refuse("command " + std::to_string(i) + " has no \"cmd\" name");
        const std::string name = cmd["cmd"].get<std::string>();
        const CommandTable::Entry* entry = table.find(name);
        if (!entry)
            return refuse("command " + std::to_string(i) + " is unknown: \"" + printable(name) + "\"");
        commands.emplace_back(name, entry);
    }

    // Held until the reply is written out, because all batches share one database connection; only
    // the checks above run in parallel.
    std::lock_guard<std::mutex> writer(m_writer);
    try {
        CommandContext ctx(m_world);
        // Read once, so all commands of a batch agree on the day and week even when midnight
        // passes meanwhile.
        ctx.now = m_clock.now();
        ctx.pack = &m_pack;
        ctx.log = m_log;
        ctx.envelopeUser = userid;
        if (const auto player = ctx.players.findByText(userid))
            if (ctx.players.sessionMatches(player->id, sessionid)) ctx.caller = player;

        // Leaving the scope without a commit, by an exception too, undoes the writes of the whole
        // batch.
        Transaction transaction(m_world.db());
        Json results = Json::array();
        std::string badParams;
        for (std::size_t i = 0; i < commands.size() && badParams.empty(); ++i) {
            const auto& [name, entry] = commands[i];
            // Tested for each command, since a handler gets ctx by reference and can set the
            // caller. A 406 does not fail the batch: the other commands still run and are
            // committed.
            if (entry->actsForPlayer && !ctx.caller) {
                results.push_back(Rows::result(name, SESSION_INVALID, "no signed-in player"));
                continue;
            }
            try {
                // The parts of the login reply skip the actsForPlayer test, so login has to set
                // the caller when it answers OK, and each name in loginBundle has to be
                // registered.
                results.push_back(entry->handler(ctx, name, Params(cmds[i])));
                // The login reply: the parts the game reads, for the player just signed in.
                if (name == LOGIN && commands.size() == 1 && results.back()["errno"] == OK)
                    for (const char* part : AccountCommands::loginBundle())
                        results.push_back(table.find(part)->handler(ctx, part, Params(EMPTY_INPUT)));
            } catch (const BadParams& error) {
                badParams = "command " + std::to_string(i) + " (" + name + "): " + error.what();
            }
        }
        if (!badParams.empty()) {
            // The transaction rolls back: nothing of the batch is applied.
            results = Json::array();
            // Results gathered so far describe writes that will be undone, so they are dropped:
            // with three commands and a bad second one, the reply holds three 827 results under
            // HTTP status 200.
            for (const auto& command : commands)
                results.push_back(
                    Rows::result(command.first, BAD_PARAMS, badParams + "; nothing was applied"));
            m_log("refused a batch: " + badParams);
        } else {
            // A failing COMMIT throws, so the client gets a 500 and not results that were never
            // stored.
            transaction.commit();
        }
        Json reply = Json::object();
        reply["results"] = std::move(results);
        // Invalid UTF-8 is replaced, because the strict mode would throw here, after the commit,
        // and report an applied batch as failed.
        return Answer{200, reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
    } catch (const std::exception& error) {
        m_log(std::string("a batch failed and was not applied: ") + error.what());
        return Answer{500, "the world could not be read or written\n"};
    }
}

}  // namespace localserver
