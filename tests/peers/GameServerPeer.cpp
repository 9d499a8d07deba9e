#include "peers/GameServerPeer.h"

#include <zlib.h>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>

namespace testing_support {

GameServerPeer::GameServerPeer() : m_responder(okFor) {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); };
    m_http.post(PATH, handler);
    m_http.post(ELSEWHERE, handler);
    m_http.get(ELSEWHERE, handler);
}

void GameServerPeer::start() {
    m_http.start();
}

void GameServerPeer::reply(Reply reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(std::move(reply));
}

void GameServerPeer::replyResults(Json results) {
    reply(resultsReply(std::move(results)));
}

void GameServerPeer::setResponder(Responder responder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responder = std::move(responder);
}

GameServerPeer::Reply GameServerPeer::resultsReply(Json results) {
    Reply reply;
    reply.body = Json{{"results", std::move(results)}}.dump();
    return reply;
}

namespace {

bool isPairOf(const GameServerPeer::Json& value, bool strings) {
    if (!value.is_array() || value.size() != 2) return false;
    for (const auto& element : value)
        if (strings ? !element.is_string() : !element.is_number_integer()) return false;
    return true;
}

bool isGiftTally(const GameServerPeer::Json& value) {
    if (!value.is_array()) return false;
    std::string previous;
    for (const auto& entry : value) {
        if (!entry.is_object() || entry.size() != 1 || !entry.begin().value().is_number_integer())
            return false;
        const std::string& key = entry.begin().key();
        if (!previous.empty() && key <= previous) return false;
        previous = key;
    }
    return true;
}

bool isTextList(const GameServerPeer::Json& value) {
    if (!value.is_array()) return false;
    for (const auto& element : value)
        if (!element.is_string()) return false;
    return true;
}

}  // namespace

bool GameServerPeer::isWellFormedSummary(const Json& cmd) {
    enum class Kind { INT, TEXT_PAIR, INT_PAIR, GIFTS, TEXTS };
    static const std::pair<const char*, Kind> MEMBERS[] = {
        {"guns", Kind::TEXT_PAIR},
        {"ammo", Kind::INT_PAIR},
        {"heat", Kind::INT_PAIR},
        {"armor", Kind::INT},
        {"kill", Kind::INT},
        {"boss_kill", Kind::INT},
        {"head_shot", Kind::INT},
        {"critical_hit", Kind::INT},
        {"buyAmmoCount", Kind::INT_PAIR},
        {"coolDownCount", Kind::INT_PAIR},
        {"useItemCount", Kind::INT_PAIR},
        {"gift", Kind::GIFTS},
        {"resurrent", Kind::INT},
        {"win", Kind::INT},
        {"buy", Kind::TEXTS},
        {"mission_exp", Kind::INT},
        {"mission_gold", Kind::INT},
        {"mission_cash", Kind::INT},
        {"battle", Kind::INT},
        {"level", Kind::INT},
    };
    if (!cmd.is_object() || cmd.size() != 1 + std::size(MEMBERS)) return false;
    auto it = cmd.begin();
    if (it.key() != "cmd") return false;
    for (const auto& [name, kind] : MEMBERS) {
        ++it;
        if (it.key() != name) return false;
        const Json& value = it.value();
        bool ok = false;
        switch (kind) {
            case Kind::INT:
                ok = value.is_number_integer();
                break;
            case Kind::TEXT_PAIR:
                ok = isPairOf(value, true);
                break;
            case Kind::INT_PAIR:
                ok = isPairOf(value, false);
                break;
            case Kind::GIFTS:
                ok = isGiftTally(value);
                break;
            case Kind::TEXTS:
                ok = isTextList(value);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

GameServerPeer::Reply GameServerPeer::okFor(const Json& envelope) {
    Json results = Json::array();
    if (envelope.is_object() && envelope.contains("cmds") && envelope["cmds"].is_array())
        for (const Json& cmd : envelope["cmds"]) {
            const std::string name = cmd.is_object() ? cmd.value("cmd", "") : "";
            // A battle summary is checked member by member, as the server reads it.
            const bool refused = name == "sumarise" && !isWellFormedSummary(cmd);
            results.push_back(Json{
                {"cmd", name}, {"errno", refused ? BAD_PARAMS : 0}, {"error", refused ? "bad params" : ""}});
        }
    return resultsReply(std::move(results));
}

std::string GameServerPeer::gzip(const std::string& text) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, text.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::vector<GameServerPeer::Json> GameServerPeer::envelopes() {
    std::vector<Json> parsed;
    for (const HttpPeer::Seen& seen : m_http.requests()) {
        Json envelope = Json::parse(seen.body, nullptr, false);
        parsed.push_back(envelope.is_discarded() ? Json() : envelope);
    }
    return parsed;
}

void GameServerPeer::answer(const httplib::Request& req, httplib::Response& res) {
    Json envelope = Json::parse(req.body, nullptr, false);
    if (envelope.is_discarded()) envelope = Json();
    Reply reply;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_queue.empty()) {
            reply = std::move(m_queue.front());
            m_queue.pop_front();
        } else {
            reply = m_responder(envelope);
        }
    }
    if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    res.status = reply.status;
    if (!reply.location.empty()) res.set_header("Location", reply.location);
    if (!reply.contentEncoding.empty()) res.set_header("Content-Encoding", reply.contentEncoding);
    if (reply.pieces > 0) {
        stream(reply, res);
    } else if (reply.gzip) {
        res.set_header("Content-Encoding", "gzip");
        res.set_content(gzip(reply.body), reply.contentType);
    } else {
        res.set_content(reply.body, reply.contentType);
    }
}

void GameServerPeer::stream(const Reply& reply, httplib::Response& res) {
    // The provider runs after this returns: it keeps its own copy of the parts.
    struct State {
        std::string head, piece, tail;
        std::size_t pieces = 0;
        std::size_t sent = 0;  // pieces
        bool headSent = false;
    };
    auto state = std::make_shared<State>();
    state->head = reply.head;
    state->piece = reply.piece;
    state->tail = reply.tail;
    state->pieces = reply.pieces;
    res.set_chunked_content_provider(reply.contentType, [this, state](std::size_t, httplib::DataSink& sink) {
        auto write = [&](const std::string& bytes) {
            if (bytes.empty()) return true;
            if (!sink.write(bytes.data(), bytes.size())) return false;
            m_streamed += bytes.size();
            return true;
        };
        if (!state->headSent) {
            state->headSent = true;
            return write(state->head);
        }
        if (state->sent < state->pieces) {
            ++state->sent;
            return write(state->piece);
        }
        if (!write(state->tail)) return false;
        sink.done();
        return true;
    });
}

}  // namespace testing_support
