/*
 * Builds a request key from device id, clock and random number, and wraps a fresh one in the JSON
 * envelope of a register command.
 */
#include "net/Protocal.h"

#include <cinttypes>
#include <cstdio>

#include "data/Player.h"
#include "engine/base/TimeOfDay.h"
#include "frame/JsonHelper.h"
#include "frame/Utils.h"
#include "net/Cmd.h"
#include "net/JsonText.h"
#include "net/platform/JniUtils.h"

// snprintf cuts an overlong result and still terminates it; a very long device id therefore pushes
// out the time and the random number. For 12 s and 345678 µs the middle part is 12 * 1000 + 345 =
// 12345.
std::string Protocal::makeGUID(const std::string& deviceID, int64_t seconds, int64_t microseconds,
                               int random) {
    char text[MAX_KEY_LENGTH + 1];
    std::snprintf(text, sizeof text, "%s-%" PRId64 "-%d", deviceID.c_str(),
                  seconds * 1000 + microseconds / 1000, random);
    return text;
}

std::string Protocal::getGUID() {
    const engine::TimeOfDay now = engine::getTimeOfDay();
    return makeGUID(Player::getDevicedID(), now.seconds, now.microseconds, Utils::random(1000, 9999));
}

std::string Protocal::getJson() {
    JsonNode envelope = JsonNode::object();
    envelope["AppVersion"] = JniUtils::getAppVersionCode();
    envelope["userid"] = "0";
    envelope["sessionid"] = "0";
    envelope["key"] = getGUID();
    JsonNode command = JsonNode::object();
    command["cmd"] = Cmd::REGISTER_CMD_NAME;
    envelope["cmds"] = JsonNode::array({command});
    return jsonText(envelope);
}
