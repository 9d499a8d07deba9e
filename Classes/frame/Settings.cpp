/*
 * Reads JSON settings into one in-memory object and hands them out as typed values. Each load
 * empties that object, then merges the pack's text and after it the override's, so the later text
 * wins key by key. The typed getters go through one lookup that checks the JSON type and yields
 * null on a missing or mismatched value, which they turn into the caller's fallback; the numeric
 * ones add a range check.
 */
#include "frame/Settings.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/files/BoundedJson.h"
#include "engine/files/FileUtils.h"

namespace {
constexpr const char* TAG = "settings";
}  // namespace

// The lambda loads the values before the static pointer is set. C++ runs that initialisation once
// even when threads race here, so a caller can't get an instance that is still loading.
Settings* Settings::getInstance() {
    static Settings* s_instance = [] {
        auto* settings = new Settings();
        settings->load();
        return settings;
    }();
    return s_instance;
}

void Settings::load() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string pack = files->fullPathForFilename(FILE_NAME);
    // An absent pack file is passed as an empty path, which leads loadFiles to its log line
    // instead of a read.
    loadFiles(files->isFileExist(pack) ? pack : std::string(), files->getWritablePath() + FILE_NAME);
}

void Settings::loadFiles(const std::string& packPath, const std::string& overridePath) {
    m_values = nlohmann::json::object();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (packPath.empty() || !files->isFileExist(packPath))
        engine::log(TAG, "no settings file in the resource pack; every setting takes its default");
    else
        merge(files->getStringFromFile(packPath), packPath);
    if (!overridePath.empty() && files->isFileExist(overridePath))
        merge(files->getStringFromFile(overridePath), overridePath);
}

void Settings::loadTexts(const std::string& packText, const std::string& overrideText) {
    m_values = nlohmann::json::object();
    if (!packText.empty()) merge(packText, "the pack's settings");
    if (!overrideText.empty()) merge(overrideText, "the override settings");
}

void Settings::merge(const std::string& text, const std::string& origin) {
    // Bounded while it is read: the merge below copies each value, and a copy recurses once
    // per level.
    bool tooDeep = false;
    const auto root = engine::parseBoundedJson<nlohmann::json>(text, &tooDeep);
    if (tooDeep) {
        engine::log(TAG, "%s is nested deeper than %d levels; its values are ignored", origin.c_str(),
                    engine::JSON_MAX_DEPTH);
        return;
    }
    if (root.is_discarded() || !root.is_object()) {
        engine::log(TAG, "%s is malformed (not a JSON object); its values are ignored", origin.c_str());
        return;
    }
    // Values are replaced whole at the top level, not merged inside. With {"a":{"x":1,"y":2}} in
    // the pack and {"a":{"x":5}} in the override, "a" ends up without "y".
    for (const auto& [key, value] : root.items())
        m_values[key] = value;
}

bool Settings::has(const std::string& key) const {
    return m_values.contains(key);
}

// The returned pointer looks into m_values, so it must not be kept across a load. A word in
// `wanted` other than these four matches no type and gives null.
const nlohmann::json* Settings::find(const std::string& key, const char* wanted) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return nullptr;
    const bool ok = (std::string(wanted) == "text" && it->is_string()) ||
                    (std::string(wanted) == "integer" && it->is_number_integer()) ||
                    (std::string(wanted) == "switch" && it->is_boolean()) ||
                    (std::string(wanted) == "number" && it->is_number());
    if (!ok) {
        engine::log(TAG, "setting \"%s\" should be a %s but is %s; the default is used", key.c_str(), wanted,
                    it->dump().c_str());
        return nullptr;
    }
    return &*it;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const auto* value = find(key, "text");
    return value ? value->get<std::string>() : fallback;
}

int Settings::getInt(const std::string& key, int fallback) const {
    const auto* value = find(key, "integer");
    if (!value) return fallback;
    // An unsigned number past the signed range would wrap around when read as a signed one.
    const bool tooBig = value->is_number_unsigned() && value->get<unsigned long long>() > INT_MAX;
    // Without the tooBig test, 18446744073709551615 would read as -1 and pass the range check
    // below.
    const auto v = tooBig ? 0LL : value->get<long long>();
    if (tooBig || v < INT_MIN || v > INT_MAX) {
        engine::log(TAG, "setting \"%s\" is out of range; the default is used", key.c_str());
        return fallback;
    }
    return static_cast<int>(v);
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    const auto* value = find(key, "switch");
    return value ? value->get<bool>() : fallback;
}

float Settings::getFloat(const std::string& key, float fallback) const {
    const auto* value = find(key, "number");
    if (!value) return fallback;
    const double v = value->get<double>();
    // The comparison is negated so that NaN fails it too. 1e39 is a valid double but exceeds
    // FLT_MAX (about 3.4e38), so it takes the fallback before the narrowing cast.
    if (!(std::fabs(v) <= static_cast<double>(FLT_MAX))) {
        engine::log(TAG, "setting \"%s\" is out of range; the default is used", key.c_str());
        return fallback;
    }
    return static_cast<float>(v);
}
