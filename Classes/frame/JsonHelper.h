#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// Order-keeping JSON tree used for the tuning data and the server's replies.
using JsonNode = nlohmann::ordered_json;

// Optional fields of JSON objects with defaults. A key is looked up among the members of an
// object node; any other node has no members. A member of the wrong type counts as missing,
// except that a number of either kind serves for the int, long and float forms (an integer read
// from a fraction is truncated toward zero; a number that does not fit the form, an integer or a
// float, counts as missing).
class JsonHelper {
public:
    // The member as an object, else an empty object.
    static const JsonNode& optNode(const JsonNode& node, const std::string& key);
    // The member as an array, else an empty array.
    static const JsonNode& optArray(const JsonNode& node, const std::string& key);
    static bool optBool(const JsonNode& node, const std::string& key, bool defaultValue);
    static int optInt(const JsonNode& node, const std::string& key, int defaultValue);
    static float optFloat(const JsonNode& node, const std::string& key, float defaultValue);
    // The node itself as a float (an element of an array): a number that a float holds, else the
    // default.
    static float asFloat(const JsonNode& value, float defaultValue);
    static int64_t optLong(const JsonNode& node, const std::string& key, int64_t defaultValue);
    // The member as text, else "".
    static std::string optString(const JsonNode& node, const std::string& key);
    // The first member (or element) when it is an object, else a null node.
    static const JsonNode& optFirstJSONNode(const JsonNode& node);
};
