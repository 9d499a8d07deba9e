#pragma once

#include <string>

#include "frame/JsonHelper.h"

// The compact text of a node for the wire and the log. A text member that is not valid UTF-8 (a
// typed code with a stray byte, a device name as the Java side found it) is written with U+FFFD
// in place of the bad bytes instead of failing the whole request.
inline std::string jsonText(const JsonNode& node) {
    return node.dump(-1, ' ', false, JsonNode::error_handler_t::replace);
}
