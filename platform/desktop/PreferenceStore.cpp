#include "platform/desktop/PreferenceStore.h"

#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/files/BoundedJson.h"
#include "platform/desktop/AtomicFile.h"

namespace platform {

namespace {
constexpr const char* TAG = "preferences";
constexpr int FORMAT = 1;
// After a failed write the writer tries again at the next change or after this pause.
constexpr auto RETRY_PAUSE = std::chrono::seconds(2);

using Json = nlohmann::json;

Json floatToJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value);
}

bool floatFromJson(const Json& json, float& out) {
    if (json.is_number()) {
        // Only what a float holds: anything larger was never written by this store.
        const double value = json.get<double>();
        if (!(std::fabs(value) <= static_cast<double>(FLT_MAX))) return false;
        out = static_cast<float>(value);
        return true;
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "nan")
            out = NAN;
        else if (text == "inf")
            out = INFINITY;
        else if (text == "-inf")
            out = -INFINITY;
        else
            return false;
        return true;
    }
    return false;
}

Json entryToJson(const JavaValue& value) {
    switch (value.kind()) {
        case JavaValue::Kind::BOOL:
            return {{"type", "bool"}, {"value", value.asBool()}};
        case JavaValue::Kind::INT:
            return {{"type", "int"}, {"value", value.asInt()}};
        case JavaValue::Kind::FLOAT:
            return {{"type", "float"}, {"value", floatToJson(value.asFloat())}};
        case JavaValue::Kind::STRING:
            return {{"type", "string"}, {"value", value.asString()}};
        case JavaValue::Kind::VOID:
            break;
    }
    return nullptr;
}

// False for an entry this version cannot read.
bool entryFromJson(const Json& json, JavaValue& out) {
    if (!json.is_object() || !json.contains("type") || !json.contains("value") || !json["type"].is_string())
        return false;
    const auto& type = json["type"].get_ref<const std::string&>();
    const Json& value = json["value"];
    if (type == "bool" && value.is_boolean()) {
        out = JavaValue(value.get<bool>());
    } else if (type == "int" && value.is_number_unsigned()) {
        const auto v = value.get<unsigned long long>();
        if (v > INT_MAX) return false;
        out = JavaValue(static_cast<int>(v));
    } else if (type == "int" && value.is_number_integer()) {
        const auto v = value.get<long long>();
        if (v < INT_MIN || v > INT_MAX) return false;
        out = JavaValue(static_cast<int>(v));
    } else if (type == "float") {
        float f = 0.f;
        if (!floatFromJson(value, f)) return false;
        out = JavaValue(f);
    } else if (type == "string" && value.is_string()) {
        out = JavaValue(value.get<std::string>());
    } else {
        return false;
    }
    return true;
}

// A preference file of this version: an object whose "format" is FORMAT, with a "values" object.
bool hasThisShape(const Json& root) {
    if (!root.is_object()) return false;
    auto format = root.find("format");
    auto values = root.find("values");
    return format != root.end() && format->is_number_integer() && *format == FORMAT && values != root.end() &&
           values->is_object();
}
}  // namespace

PreferenceStore::PreferenceStore(std::string path) : m_path(std::move(path)) {
    load();
    m_writer = std::thread([this] { writerLoop(); });
}

PreferenceStore::~PreferenceStore() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_writer.join();
}

void PreferenceStore::load() {
    removeStaleTempFiles(m_path);
    std::string text;
    std::string error;
    const ReadResult result = readWholeFile(m_path, text, error);
    if (result == ReadResult::MISSING) return;
    if (result == ReadResult::OK) {
        bool tooDeep = false;
        const Json root = engine::parseBoundedJson<Json>(text, &tooDeep);
        if (root.is_discarded()) {
            error = tooDeep ? "nested deeper than " + std::to_string(engine::JSON_MAX_DEPTH) + " levels"
                            : "not JSON";
        } else if (!hasThisShape(root)) {
            // JSON, but not a preference file of this version ("format" of another value or
            // type, no "values"): it is kept for whoever can read it, and the game starts with
            // its defaults.
            const std::string aside = setFileAside(m_path, ".bad");
            engine::log(TAG,
                        "%s is not a preference file of this version; it was moved to %s and the preferences "
                        "start empty",
                        m_path.c_str(), aside.empty() ? "nowhere (the move failed)" : aside.c_str());
            return;
        } else {
            for (const auto& [key, entry] : root["values"].items()) {
                JavaValue value;
                if (entryFromJson(entry, value))
                    m_values[key] = std::move(value);
                else
                    engine::log(TAG, "%s: the value of \"%s\" cannot be read; it is dropped", m_path.c_str(),
                                key.c_str());
            }
            if (root.contains("secure") && root["secure"].is_object())
                for (const auto& [key, value] : root["secure"].items())
                    if (value.is_string()) m_secure[key] = value.get<std::string>();
            return;
        }
    }
    const std::string aside = setFileAside(m_path);
    engine::log(TAG, "%s cannot be used (%s); it was moved to %s and the preferences start empty",
                m_path.c_str(), error.c_str(), aside.empty() ? "nowhere (the move failed)" : aside.c_str());
}

std::string PreferenceStore::serializeLocked() const {
    Json values = Json::object();
    for (const auto& [key, value] : m_values)
        values[key] = entryToJson(value);
    Json secure = Json::object();
    for (const auto& [key, value] : m_secure)
        secure[key] = value;
    Json root = {{"format", FORMAT}, {"values", std::move(values)}, {"secure", std::move(secure)}};
    // Invalid UTF-8 in a key or text must not make the write fail; it is stored with U+FFFD in
    // its place, as a Java string would hold it.
    return root.dump(1, '\t', false, Json::error_handler_t::replace);
}

void PreferenceStore::writerLoop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        const bool retrying = m_failedVersion != 0 && m_failedVersion == m_version;
        if (retrying)
            m_changed.wait_for(lock, RETRY_PAUSE, [&] { return m_stopping || m_version != m_failedVersion; });
        else
            m_changed.wait(lock, [&] { return m_stopping || m_version != m_writtenVersion; });
        if (m_version == m_writtenVersion) {
            if (m_stopping) return;
            continue;
        }
        const std::uint64_t version = m_version;
        const std::string text = serializeLocked();
        lock.unlock();
        std::string error;
        const bool ok = writeFileAtomically(m_path, text, error);
        lock.lock();
        if (ok) {
            m_writtenVersion = version;
            m_failedVersion = 0;
        } else {
            if (m_failedVersion != version)
                engine::log(TAG, "cannot save %s: %s", m_path.c_str(), error.c_str());
            m_failedVersion = version;
            if (m_stopping && m_version == version) {
                m_written.notify_all();
                return;  // nothing newer to try; the reason was logged
            }
        }
        m_written.notify_all();
    }
}

bool PreferenceStore::flush() {
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::uint64_t target = m_version;
    m_written.wait(lock, [&] { return m_writtenVersion >= target || m_failedVersion >= target; });
    return m_writtenVersion >= target;
}

void PreferenceStore::set(const std::string& key, JavaValue value) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_values.find(key);
        if (it != m_values.end() && it->second == value) return;
        m_values[key] = std::move(value);
        ++m_version;
    }
    m_changed.notify_one();
}

void PreferenceStore::setBool(const std::string& key, bool value) {
    set(key, JavaValue(value));
}
void PreferenceStore::setInt(const std::string& key, int value) {
    set(key, JavaValue(value));
}
void PreferenceStore::setFloat(const std::string& key, float value) {
    set(key, JavaValue(value));
}
void PreferenceStore::setString(const std::string& key, const std::string& value) {
    set(key, JavaValue(value));
}

void PreferenceStore::setSecureString(const std::string& key, const std::string& value) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_secure.find(key);
        if (it != m_secure.end() && it->second == value) return;
        m_secure[key] = value;
        ++m_version;
    }
    m_changed.notify_one();
}

bool PreferenceStore::getBool(const std::string& key, bool fallback) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_values.find(key);
    return it != m_values.end() && it->second.kind() == JavaValue::Kind::BOOL ? it->second.asBool()
                                                                              : fallback;
}

int PreferenceStore::getInt(const std::string& key, int fallback) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_values.find(key);
    return it != m_values.end() && it->second.kind() == JavaValue::Kind::INT ? it->second.asInt() : fallback;
}

float PreferenceStore::getFloat(const std::string& key, float fallback) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_values.find(key);
    return it != m_values.end() && it->second.kind() == JavaValue::Kind::FLOAT ? it->second.asFloat()
                                                                               : fallback;
}

std::string PreferenceStore::getString(const std::string& key, const std::string& fallback) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_values.find(key);
    return it != m_values.end() && it->second.kind() == JavaValue::Kind::STRING ? it->second.asString()
                                                                                : fallback;
}

std::string PreferenceStore::getSecureString(const std::string& key, const std::string& fallback) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_secure.find(key);
    return it != m_secure.end() ? it->second : fallback;
}

}  // namespace platform
