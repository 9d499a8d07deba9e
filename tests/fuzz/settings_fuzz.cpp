// The settings file: the writable directory's settings.json merged over the pack's, then every
// setting read as the game reads it.
#include <string>

#include "FuzzSupport.h"
#include "frame/Settings.h"

namespace {

// Loads each input into the shared Settings twice, first as the override on top of the pack's text
// and then in the place of the pack's text itself. After each load it reads the keys of both
// tables and the network log switch, and drops the results. The pack's text is read from disk once
// and kept for later inputs.
const char* const TEXT_KEYS[] = {
    Settings::STATISTICS_SERVER_URL, Settings::STATISTICS_CHECKSUM_SALT,
    Settings::APK_DOWNLOAD_HOSTS,    Settings::GAME_DATA_SALT,
    Settings::BATTLE_SERVER_HOST,    Settings::BATTLE_SERVER_FALLBACK_HOST,
    Settings::GAME_SERVER_URL,       Settings::GAME_SERVER_IP_URL,
    Settings::GAME_SERVER_TEST_URL,  Settings::DESKTOP_VERSION_CODE,
    Settings::DESKTOP_DEVICE_MODEL,  Settings::DESKTOP_COUNTRY,
    Settings::DESKTOP_OS_VERSION,    Settings::DESKTOP_LOCALE,
    Settings::DESKTOP_VERSION_NAME,  Settings::DESKTOP_PURCHASE_RESULT,
};
const char* const INT_KEYS[] = {
    Settings::OFFER_WALL_REWARD_MAX,  Settings::GAME_SERVER_CONNECT_TIMEOUT_MS,
    Settings::GAME_SERVER_TIMEOUT_MS, Settings::DOWNLOAD_LIMIT_BYTES,
    Settings::DESKTOP_SDK_INT,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The initialiser runs on the first call only, so the logs are quiet before any settings are
    // loaded.
    static const std::string s_pack = [] {
        fuzz_support::quietLogs();
        return fuzz_support::readFile(std::string(BC_RESOURCE_DIR) + "/" + Settings::FILE_NAME);
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);

    Settings* settings = Settings::getInstance();
    for (bool asOverride : {true, false}) {
        if (asOverride)
            settings->loadTexts(s_pack, text);
        else
            settings->loadTexts(text, "");
        // Each text key is also read as a number, so text that is no number reaches the float
        // conversion.
        for (const char* key : TEXT_KEYS) {
            settings->has(key);
            settings->getString(key);
            settings->getFloat(key);
        }
        // The fallback of -1 is for a key that gives no usable number.
        for (const char* key : INT_KEYS)
            settings->getInt(key, -1);
        settings->getBool(Settings::NETWORK_LOG, false);
    }
    return 0;
}
