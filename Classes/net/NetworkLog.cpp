/*
 * Writes requests and replies to the log after replacing secret values in a copy of the parsed
 * JSON. Both log methods stop at once while the setting is off, then redact, turn the node into
 * text and shorten it, in that order.
 */
#include "net/NetworkLog.h"

#include "engine/base/Log.h"
#include "engine/files/BoundedJson.h"
#include "frame/Settings.h"
#include "net/JsonText.h"

namespace {
constexpr const char* TAG = "CmdSender";

// The match is exact and case-sensitive; a secret under another spelling needs its own entry here.
bool isSecretKey(const std::string& key) {
    return key == "Password" || key == "key" || key == "sessionid";
}

// A secret member is replaced whole, even if it holds an object or array; other values are
// searched at every level.
void redactInPlace(JsonNode& node) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (isSecretKey(it.key()))
                it.value() = NetworkLog::HIDDEN;
            else
                redactInPlace(it.value());
        }
    } else if (node.is_array()) {
        for (JsonNode& element : node)
            redactInPlace(element);
    }
}
}  // namespace

bool NetworkLog::isOn() {
    return Settings::getInstance()->getBool(Settings::NETWORK_LOG, false);
}

JsonNode NetworkLog::redacted(const JsonNode& node) {
    // The caller's node stays untouched, since the envelope still needs its real values.
    JsonNode copy = node;
    redactInPlace(copy);
    return copy;
}

void NetworkLog::logRequest(const JsonNode& envelope) {
    if (!isOn()) return;
    std::string text = jsonText(redacted(envelope));
    if (text.size() > MAX_TEXT) text.resize(MAX_TEXT - 1);
    engine::log(TAG, "Request Command ----------------->");
    engine::log(TAG, "m_commandNode:%s", text.c_str());
}

void NetworkLog::logReply(const std::string& reply) {
    if (!isOn()) return;
    engine::log(TAG, "-----------------> Response Stream");
    // Read with the nesting limit, so what is written out never has more levels than that.
    bool tooDeep = false;
    const JsonNode parsed = engine::parseBoundedJson<JsonNode>(reply, &tooDeep);
    if (tooDeep) {
        engine::log(TAG, "server response: nested deeper than %d levels, %zu bytes", engine::JSON_MAX_DEPTH,
                    reply.size());
        return;
    }
    if (parsed.is_discarded()) {
        engine::log(TAG, "server response: not JSON, %zu bytes", reply.size());
        return;
    }
    std::string text = jsonText(redacted(parsed));
    // The cut leaves room for the dots: 16384 - 10 + 3 = 16377 characters at most.
    if (text.size() > MAX_TEXT) text = text.substr(0, MAX_TEXT - 10) + "...";
    engine::log(TAG, "server response:%s", text.c_str());
}
