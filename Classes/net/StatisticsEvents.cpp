// The statistics events: one builder per event, each making the JSON object in member order
// (device fields, common fields, "cmd", the event's own members) and queueing it.
#include <mutex>

#include "data/GameData.h"
#include "engine/base/Log.h"
#include "frame/Settings.h"
#include "net/StatisticsManager.h"
#include "net/platform/DeviceJni.h"
#include "net/platform/JniUtils.h"

namespace {
constexpr const char* TAG = "StatisticsManager";
constexpr std::size_t SALT_LENGTH = 32;

std::string checksumSalt() {
    const std::string salt = Settings::getInstance()->getString(Settings::STATISTICS_CHECKSUM_SALT);
    if (salt.size() != SALT_LENGTH || salt.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        static std::once_flag s_warned;
        std::call_once(s_warned, [] {
            engine::log(TAG,
                        "setting \"%s\" is not 32 hexadecimal digits; the server will refuse the checksums",
                        Settings::STATISTICS_CHECKSUM_SALT);
        });
    }
    return salt;
}
}  // namespace

void StatisticsManager::genDeviceParams(JsonNode& event) {
    const std::string pkg = JniUtils::getGamePackageName() + "." + CHANNEL_NAME;
    const std::string imei = getIMEIJNI();
    const std::string androidId = getAndroidIDJNI();
    event["pkg"] = pkg;
    event["pkg_version"] = getVersionCodeJNI();
    event["device_model"] = getDeviceModelJNI();
    event["imei"] = imei;
    event["android_id"] = androidId;
    event["sdk_int"] = getSDKIntJNI();
    event["country"] = getCountryJNI();
    event["checksum"] = GameData::md5(pkg + imei + androidId + checksumSalt());
}

void StatisticsManager::genCommonParams(JsonNode& event, const std::string& deviceId,
                                        const std::string& referer, int dataVersion, int level) {
    genDeviceParams(event);
    event["device_id"] = deviceId;
    event["referer"] = referer;
    event["data_version"] = dataVersion;
    event["level"] = level;
}

JsonNode StatisticsManager::newEvent(const char* cmd, const std::string& deviceId, const std::string& referer,
                                     int dataVersion, int level) {
    JsonNode event = JsonNode::object();
    genCommonParams(event, deviceId, referer, dataVersion, level);
    event["cmd"] = cmd;
    return event;
}

void StatisticsManager::onStart(const std::string& deviceId, const std::string& referrer, int dataVersion,
                                int level, int cash, int gold) {
    JsonNode event = newEvent("login", deviceId, referrer, dataVersion, level);
    event["cash"] = cash;
    event["gold"] = gold;
    addTask(event);
}

void StatisticsManager::onPaid(const std::string& productId, int productAmount, int paidMoney,
                               int missionCount, const std::string& deviceId, const std::string& referrer,
                               int dataVersion, int level) {
    JsonNode event = newEvent("pay", deviceId, referrer, dataVersion, level);
    event["product_id"] = productId;
    event["product_amount"] = productAmount;
    event["paid_money"] = paidMoney;
    event["mission_count"] = missionCount;
    addTask(event);
}

void StatisticsManager::onRevival(const std::string& productId, int aidAmount, int grenadeAmount,
                                  int paidMoney, int missionCount, const std::string& deviceId,
                                  const std::string& referrer, int dataVersion, int level) {
    JsonNode event = newEvent("pay", deviceId, referrer, dataVersion, level);
    event["product_id"] = productId;
    event["product_amount"] = 1;
    event["aidAmount"] = aidAmount;
    event["grenadeAmount"] = grenadeAmount;
    event["paid_money"] = paidMoney;
    event["mission_count"] = missionCount;
    addTask(event);
}

void StatisticsManager::onMissionComplete(
    const std::string& deviceId, int dataVersion, int level, int missionCount, int missionLevel,
    int missionType, int missionDifficulty, int gunIndex01, int gunLevel01, int gunIndex02, int gunLevel02,
    int buff01, int buff02, int buff03, int buff04, int buff05, bool isWin, int kills, int headshots,
    int rewardCash, int rewardCoin, int grenadeUsedAmount, int aidUsedAmount, int grenadeTotalAmount,
    int aidTotalAmount, int reviveCount, int cash, int gold, bool isPaid, int paidCash, int paidGold) {
    JsonNode event = newEvent("mission_complete", deviceId, "", dataVersion, level);
    event["mission_count"] = missionCount;
    event["mission_level"] = missionLevel;
    event["mission_type"] = missionType;
    event["mission_difficulty"] = missionDifficulty;
    event["gun_index_01"] = gunIndex01;
    event["gun_level_01"] = gunLevel01;
    event["gun_index_02"] = gunIndex02;
    event["gun_level_02"] = gunLevel02;
    event["buff_01"] = buff01;
    event["buff_02"] = buff02;
    event["buff_03"] = buff03;
    event["buff_04"] = buff04;
    event["buff_05"] = buff05;
    event["is_win"] = isWin;
    event["kills"] = kills;
    event["headshots"] = headshots;
    event["reward_cash"] = rewardCash;
    event["reward_coin"] = rewardCoin;
    event["grenade_used_amount"] = grenadeUsedAmount;
    event["aid_used_amount"] = aidUsedAmount;
    event["grenade_total_amount"] = grenadeTotalAmount;
    event["aid_total_amount"] = aidTotalAmount;
    event["revive_count"] = reviveCount;
    event["cash"] = cash;
    event["gold"] = gold;
    event["is_paid"] = isPaid;
    event["paid_cash"] = paidCash;
    event["paid_gold"] = paidGold;
    addTask(event);
}

void StatisticsManager::onUnlockBuffSlot(const std::string& deviceId, int dataVersion, int level,
                                         int missionCount, int slotIndex, int cash, int gold) {
    JsonNode event = newEvent("unlock_buff_slot", deviceId, "", dataVersion, level);
    event["mission_count"] = missionCount;
    event["slot_index"] = slotIndex;
    event["cash"] = cash;
    event["gold"] = gold;
    addTask(event);
}

void StatisticsManager::onUnlockSecondGun(const std::string& deviceId, int dataVersion, int level,
                                          int missionCount, int cash, int gold) {
    JsonNode event = newEvent("unlock_second_gun", deviceId, "", dataVersion, level);
    event["mission_count"] = missionCount;
    event["cash"] = cash;
    event["gold"] = gold;
    addTask(event);
}

void StatisticsManager::onBuyBuff(const std::string& deviceId, int dataVersion, int level, int missionCount,
                                  int buffIndex, int buyAmount, int totalAmount, int cash, int gold) {
    JsonNode event = newEvent("buy_buff", deviceId, "", dataVersion, level);
    event["mission_count"] = missionCount;
    event["buff_index"] = buffIndex;
    event["buy_amount"] = buyAmount;
    event["total_amount"] = totalAmount;
    event["cash"] = cash;
    event["gold"] = gold;
    addTask(event);
}

void StatisticsManager::onBuyAid(const std::string& deviceId, int dataVersion, int level, int missionCount,
                                 int buyAmount, int totalAmount, int cash, int gold) {
    JsonNode event = newEvent("buy_aid", deviceId, "", dataVersion, level);
    event["mission_count"] = missionCount;
    event["buy_amount"] = buyAmount;
    event["total_amount"] = totalAmount;
    event["cash"] = cash;
    event["gold"] = gold;
    addTask(event);
}

void StatisticsManager::onBuyGrenade(const std::string& deviceId, int dataVersion, int level,
                                     int missionCount, int buyAmount, int totalAmount, int cash, int gold) {
    JsonNode event = newEvent("buy_grenade", deviceId, "", dataVersion, level);
    event["mission_count"] = missionCount;
    event["buy_amount"] = buyAmount;
    event["total_amount"] = totalAmount;
    event["cash"] = cash;
    event["gold"] = gold;
    addTask(event);
}

void StatisticsManager::onUpgradeGun(const std::string& deviceId, int dataVersion, int level,
                                     int missionCount, int gunIndex, int gunLevel, int cash, int gold) {
    JsonNode event = newEvent("upgrade_gun", deviceId, "", dataVersion, level);
    event["mission_count"] = missionCount;
    event["gun_index"] = gunIndex;
    event["gun_level"] = gunLevel;
    event["cash"] = cash;
    event["gold"] = gold;
    addTask(event);
}

void StatisticsManager::onUnlockGun(const std::string& deviceId, int dataVersion, int level, int missionCount,
                                    int gunIndex, bool useGold, int cash, int gold) {
    JsonNode event = newEvent("unlock_gun", deviceId, "", dataVersion, level);
    event["mission_count"] = missionCount;
    event["gun_index"] = gunIndex;
    event["use_gold"] = useGold;
    event["cash"] = cash;
    event["gold"] = gold;
    addTask(event);
}

void StatisticsManager::onGameGuide(const std::string& deviceId, int dataVersion, int level, int index) {
    JsonNode event = newEvent("game_guide", deviceId, "", dataVersion, level);
    event["index"] = index;
    addTask(event);
}

void StatisticsManager::onGuide(const std::string& deviceId, int dataVersion, int level, int index) {
    JsonNode event = newEvent("guide", deviceId, "", dataVersion, level);
    event["index"] = index;
    addTask(event);
}
