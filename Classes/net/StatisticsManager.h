#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <string>
#include <thread>

#include "frame/JsonHelper.h"
#include "net/ConcurrentQueue.h"

// Sends usage events to the statistics server: each event is one JSON object, posted on its own,
// in the background and in the order the events were raised.
//
// Events wait in memory as their compact JSON texts. A worker thread starts when an event is
// queued and none runs; it sends the front event until the server takes it, then the next, and
// ends when the queue is empty. Each event is tried again and again after a transport failure,
// waiting RETRY_GAPIES[0], [1], then [2] seconds (and [2] for every later attempt) between
// attempts, and is never dropped while the process lives: the events queued while the server is
// down wait behind the first and are all sent, in order, once the server answers again, at most
// the longest gap after it came back. Any HTTP answer counts as delivered. Nothing is stored
// across runs.
//
// The queue's mutex guards the queue, the worker-running flag and the test hooks; it is never held
// during a transfer. Destroying the manager (at process exit) cuts short a wait or a transfer in
// flight, drops what is still queued and joins the worker, so no thread outlives it.
class StatisticsManager : public ConcurrentQueue<std::string> {
public:
    static constexpr int RETRY_GAPIES[3] = {30, 120, 600};  // seconds
    static constexpr const char* CHANNEL_NAME = "en";
    static constexpr long CONNECT_TIMEOUT_SECONDS = 8;
    static constexpr long TIMEOUT_SECONDS = 15;

    // One attempt to send an event's text; true when it was delivered.
    using Transport = std::function<bool(const std::string& text)>;
    // How long the worker actually waits before retrying after a gap of `gapSeconds`.
    using RetryWait = std::function<std::chrono::milliseconds(int gapSeconds)>;

    // The manager of the game; made on first use and destroyed at process exit.
    static StatisticsManager* getInstance();

    // A manager of its own (tests); the game uses getInstance().
    StatisticsManager();
    ~StatisticsManager();
    StatisticsManager(const StatisticsManager&) = delete;
    StatisticsManager& operator=(const StatisticsManager&) = delete;

    // The server's URL; set at launch, before the first event.
    void init(const char* url);
    std::string getUrl() const;

    // Queues the event's compact text (logged while the network_log setting is on) and starts the
    // worker when none runs.
    void addTask(const JsonNode& event);
    // The device fields: "pkg", "pkg_version", "device_model", "imei", "android_id", "sdk_int",
    // "country" and "checksum".
    void genDeviceParams(JsonNode& event);
    // The device fields, then "device_id", "referer", "data_version" and "level".
    void genCommonParams(JsonNode& event, const std::string& deviceId, const std::string& referer,
                         int dataVersion, int level);
    // One POST of the text to the server; true when the transfer completed, whatever the status.
    bool postRequest(const std::string& text);
    // The worker's body, and its thread entry (the argument is the manager).
    void run();
    static void runThread(void* manager);

    // Test hooks: replace the sending or the waiting between attempts (null restores the real one).
    void setTransport(Transport transport);
    void setRetryWait(RetryWait wait);

    // ---- The events ----
    // Every builder takes the device id, the data version and the player level; "login" and
    // "pay" also take the referrer, which every other event sends as "".
    void onStart(const std::string& deviceId, const std::string& referrer, int dataVersion, int level,
                 int cash, int gold);
    void onPaid(const std::string& productId, int productAmount, int paidMoney, int missionCount,
                const std::string& deviceId, const std::string& referrer, int dataVersion, int level);
    void onRevival(const std::string& productId, int aidAmount, int grenadeAmount, int paidMoney,
                   int missionCount, const std::string& deviceId, const std::string& referrer,
                   int dataVersion, int level);
    void onMissionComplete(const std::string& deviceId, int dataVersion, int level, int missionCount,
                           int missionLevel, int missionType, int missionDifficulty, int gunIndex01,
                           int gunLevel01, int gunIndex02, int gunLevel02, int buff01, int buff02, int buff03,
                           int buff04, int buff05, bool isWin, int kills, int headshots, int rewardCash,
                           int rewardCoin, int grenadeUsedAmount, int aidUsedAmount, int grenadeTotalAmount,
                           int aidTotalAmount, int reviveCount, int cash, int gold, bool isPaid, int paidCash,
                           int paidGold);
    void onUnlockBuffSlot(const std::string& deviceId, int dataVersion, int level, int missionCount,
                          int slotIndex, int cash, int gold);
    void onUnlockSecondGun(const std::string& deviceId, int dataVersion, int level, int missionCount,
                           int cash, int gold);
    void onBuyBuff(const std::string& deviceId, int dataVersion, int level, int missionCount, int buffIndex,
                   int buyAmount, int totalAmount, int cash, int gold);
    void onBuyAid(const std::string& deviceId, int dataVersion, int level, int missionCount, int buyAmount,
                  int totalAmount, int cash, int gold);
    void onBuyGrenade(const std::string& deviceId, int dataVersion, int level, int missionCount,
                      int buyAmount, int totalAmount, int cash, int gold);
    void onUpgradeGun(const std::string& deviceId, int dataVersion, int level, int missionCount, int gunIndex,
                      int gunLevel, int cash, int gold);
    void onUnlockGun(const std::string& deviceId, int dataVersion, int level, int missionCount, int gunIndex,
                     bool useGold, int cash, int gold);
    void onGameGuide(const std::string& deviceId, int dataVersion, int level, int index);
    void onGuide(const std::string& deviceId, int dataVersion, int level, int index);

private:
    // An event with the common fields and its "cmd", ready for its own members.
    JsonNode newEvent(const char* cmd, const std::string& deviceId, const std::string& referer,
                      int dataVersion, int level);
    // Sends the text until it is delivered; false when the manager is being destroyed.
    bool deliver(const std::string& text);
    bool attempt(const std::string& text);

    // Guarded by m_mutex.
    bool m_workerRunning = false;
    std::thread m_worker;
    std::string m_url;
    Transport m_transport;
    RetryWait m_retryWait;
    std::condition_variable m_wake;  // the worker's waits between attempts; woken at destruction

    std::atomic<bool> m_stopping{false};
    int m_retryIndex = 0;  // the worker's only
};
