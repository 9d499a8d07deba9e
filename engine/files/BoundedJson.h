#pragma once

#include <string>

namespace engine {

// The deepest nesting of arrays and objects any JSON input may have. Real documents stay far
// below it; deeper input is refused while it is parsed, before a tree is built, because copying,
// dumping or destroying a deep tree recurses once per level.
constexpr int JSON_MAX_DEPTH = 64;

// Parses JSON text without exceptions. A syntax error, or nesting deeper than maxDepth levels,
// gives a discarded value (is_discarded()); tooDeep, when given, tells the second case apart.
// Json is nlohmann::json or nlohmann::ordered_json.
template <class Json>
Json parseBoundedJson(const std::string& text, bool* tooDeep = nullptr, int maxDepth = JSON_MAX_DEPTH) {
    bool deep = false;
    // The callback's depth is the number of open containers around the one that starts.
    auto limit = [&deep, maxDepth](int depth, typename Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= maxDepth) {
            deep = true;
            return false;
        }
        return true;
    };
    Json root = Json::parse(text, limit, false);
    if (tooDeep) {
        *tooDeep = deep;
    }
    if (deep) {
        return Json(Json::value_t::discarded);
    }
    return root;
}

}  // namespace engine
