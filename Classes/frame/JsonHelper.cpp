/*
 * Reads optional values out of a parsed JSON tree by looking up the member, checking its type,
 * then converting it or falling back to a default. The lookup gives null both for a missing key
 * and for a node that is not an object, so callers need no check of their own. Node readers return
 * references, either into the caller's tree or to shared static empties.
 */
#include "frame/JsonHelper.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {
// One shared instance, so a reference to it stays valid after the call and lookups can be chained:
// a missing outer key gives this object, in which each inner key is missing too.
const JsonNode& emptyObject() {
    static const JsonNode s_node = JsonNode::object();
    return s_node;
}

const JsonNode& emptyArray() {
    static const JsonNode s_node = JsonNode::array();
    return s_node;
}

const JsonNode& nullNode() {
    static const JsonNode s_node;
    return s_node;
}

// The result points into the node. An ordered_json object keeps its members in a vector, so
// inserting into it can move them and leave the pointer dangling.
const JsonNode* member(const JsonNode& node, const std::string& key) {
    if (!node.is_object()) return nullptr;
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

template <class T>
bool integerOf(const JsonNode* value, T& out) {
    if (!value || !value->is_number()) return false;
    // Unsigned must be tested first, because is_number_integer is also true for unsigned values,
    // and one above the int64 maximum would turn negative when read as int64. For an int result,
    // 3000000000 exceeds 2147483647 and is refused here.
    if (value->is_number_unsigned()) {
        const auto v = value->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (value->is_number_integer()) {
        const auto v = value->get<int64_t>();
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(v);
        return true;
    }
    // Truncating before the range check lets 2147483647.9 through as 2147483647, while
    // 2147483648.0 fails the strict upper bound. That bound is the negated minimum because the
    // int64 maximum has no exact double. NaN fails both comparisons and is refused.
    const double v = std::trunc(value->get<double>());
    // The bounds are powers of two (or one below), so the comparisons are exact.
    if (!(v >= static_cast<double>(std::numeric_limits<T>::min()) &&
          v < -static_cast<double>(std::numeric_limits<T>::min())))
        return false;
    out = static_cast<T>(v);
    return true;
}
}  // namespace

const JsonNode& JsonHelper::optNode(const JsonNode& node, const std::string& key) {
    const JsonNode* value = member(node, key);
    return value && value->is_object() ? *value : emptyObject();
}

const JsonNode& JsonHelper::optArray(const JsonNode& node, const std::string& key) {
    const JsonNode* value = member(node, key);
    return value && value->is_array() ? *value : emptyArray();
}

bool JsonHelper::optBool(const JsonNode& node, const std::string& key, bool defaultValue) {
    const JsonNode* value = member(node, key);
    return value && value->is_boolean() ? value->get<bool>() : defaultValue;
}

int JsonHelper::optInt(const JsonNode& node, const std::string& key, int defaultValue) {
    int result = 0;
    return integerOf(member(node, key), result) ? result : defaultValue;
}

int64_t JsonHelper::optLong(const JsonNode& node, const std::string& key, int64_t defaultValue) {
    int64_t result = 0;
    return integerOf(member(node, key), result) ? result : defaultValue;
}

float JsonHelper::optFloat(const JsonNode& node, const std::string& key, float defaultValue) {
    const JsonNode* value = member(node, key);
    return value ? asFloat(*value, defaultValue) : defaultValue;
}

float JsonHelper::asFloat(const JsonNode& value, float defaultValue) {
    if (!value.is_number()) return defaultValue;
    // A double beyond the float range has no float value to convert to.
    const double v = value.get<double>();
    // NaN fails this comparison and gives the default as well; so does 1e39, as a float ends near
    // 3.4e38.
    return std::fabs(v) <= static_cast<double>(FLT_MAX) ? static_cast<float>(v) : defaultValue;
}

std::string JsonHelper::optString(const JsonNode& node, const std::string& key) {
    const JsonNode* value = member(node, key);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

const JsonNode& JsonHelper::optFirstJSONNode(const JsonNode& node) {
    // The empty test must come before begin() is dereferenced. Only the first member counts: {"a":
    // 5, "b": {}} gives the null node.
    if ((!node.is_object() && !node.is_array()) || node.empty()) return nullNode();
    const JsonNode& first = *node.begin();
    return first.is_object() ? first : nullNode();
}
