#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The game's settings: server addresses, salts and switches. They come from "settings.json" of
// the resource pack; a file of the same name in the writable directory overrides it key by key
// (a key it does not name keeps the pack's value). A file that is missing is skipped; one that is
// malformed or nested deeper than engine::JSON_MAX_DEPTH is skipped with a log line, and the other
// keeps its values.
//
// Getters return the default when the key is absent or holds a value of another type or out of
// the getter's range (logged).
// Loaded once on first use; read-only afterwards, so any thread may read it. The `load...`
// operations replace every value and are for start-up and tests only.
class Settings {
public:
    static constexpr const char* FILE_NAME = "settings.json";

    // Keys. Every server address, salt and switch of the game is one of these.
    static constexpr const char* STATISTICS_SERVER_URL = "statistics_server_url";  // port 8888, root path
    // 32 hexadecimal digits put after the device fields when a statistics event's checksum is
    // made; the statistics server knows the same value.
    static constexpr const char* STATISTICS_CHECKSUM_SALT = "statistics_checksum_salt";
    // The largest offer-wall reward credited, in diamonds; a larger one is refused.
    static constexpr const char* OFFER_WALL_REWARD_MAX = "offer_wall_reward_max";
    // The hosts a new application package may be downloaded from (https only), separated by
    // commas; empty refuses every package address.
    static constexpr const char* APK_DOWNLOAD_HOSTS = "apk_download_hosts";
    static constexpr const char* NETWORK_LOG = "network_log";  // log request and reply texts
    // Nine characters put before the tuning data's text when its digest is made; the resource
    // pack signs game.dat with the same value.
    static constexpr const char* GAME_DATA_SALT = "game_data_salt";
    // The battle server's host and the one the HTTP client turns to after a transport failure
    // (plain HTTP, port 48082).
    static constexpr const char* BATTLE_SERVER_HOST = "battle_server_host";
    static constexpr const char* BATTLE_SERVER_FALLBACK_HOST = "battle_server_fallback_host";
    // The game server's endpoints, each a whole URL with its scheme (http, or https with the
    // certificate checked): the online one, the same by IP address (used for the rest of the run
    // after a transport failure) and a test one. Port 48082 (test 10080), path /zombies/index.php.
    static constexpr const char* GAME_SERVER_URL = "game_server_url";
    static constexpr const char* GAME_SERVER_IP_URL = "game_server_ip_url";
    static constexpr const char* GAME_SERVER_TEST_URL = "game_server_test_url";
    // Its time-outs in milliseconds: to connect, and for the whole exchange.
    static constexpr const char* GAME_SERVER_CONNECT_TIMEOUT_MS = "game_server_connect_timeout_ms";
    static constexpr const char* GAME_SERVER_TIMEOUT_MS = "game_server_timeout_ms";
    // The largest file the HTTP client downloads, in bytes.
    static constexpr const char* DOWNLOAD_LIMIT_BYTES = "download_limit_bytes";
    // The largest battle report taken, in bytes once inflated: a small gzip file can inflate to
    // far more than it holds.
    static constexpr const char* REPORT_INFLATED_LIMIT_BYTES = "report_inflated_limit_bytes";
    // The largest reply body taken from the game server and from the HTTP client's GET and POST,
    // in bytes, both as it comes (compressed) and as it is inflated; past it the transfer stops.
    static constexpr const char* REPLY_LIMIT_BYTES = "reply_limit_bytes";
    static constexpr int DEFAULT_REPLY_LIMIT_BYTES = 8 * 1024 * 1024;
    // What the desktop host reports as the device.
    static constexpr const char* DESKTOP_VERSION_CODE = "desktop_version_code";
    static constexpr const char* DESKTOP_DEVICE_MODEL = "desktop_device_model";
    static constexpr const char* DESKTOP_SDK_INT = "desktop_sdk_int";
    static constexpr const char* DESKTOP_COUNTRY = "desktop_country";
    static constexpr const char* DESKTOP_OS_VERSION = "desktop_os_version";
    static constexpr const char* DESKTOP_LOCALE = "desktop_locale";
    static constexpr const char* DESKTOP_VERSION_NAME = "desktop_version_name";
    // How the desktop store ends a purchase: "complete" or "cancel".
    static constexpr const char* DESKTOP_PURCHASE_RESULT = "desktop_purchase_result";

    static Settings* getInstance();

    // Reads the pack's file (through the engine's search paths) and the writable directory's one.
    void load();
    // Reads the two files given; an empty path is skipped.
    void loadFiles(const std::string& packPath, const std::string& overridePath);
    // The same from texts (tests); an empty text is skipped.
    void loadTexts(const std::string& packText, const std::string& overrideText);

    bool has(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    float getFloat(const std::string& key, float fallback = 0.f) const;

private:
    Settings() = default;
    // Merges a settings text over the current values; `origin` names it in log lines.
    void merge(const std::string& text, const std::string& origin);
    const nlohmann::json* find(const std::string& key, const char* wanted) const;

    nlohmann::json m_values = nlohmann::json::object();
};
