#include "net/StatisticsManager.h"

#include <curl/curl.h>

#include <memory>

#include "engine/base/Log.h"
#include "frame/Settings.h"
#include "net/CurlGlobal.h"
#include "net/JsonText.h"

namespace {
constexpr const char* TAG = "StatisticsManager";
constexpr int LAST_GAP = 2;

std::size_t discardBody(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// Lets a transfer in flight end early when the manager is being destroyed.
int abortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
}  // namespace

StatisticsManager* StatisticsManager::getInstance() {
    static StatisticsManager s_instance;
    return &s_instance;
}

StatisticsManager::StatisticsManager() = default;

StatisticsManager::~StatisticsManager() {
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        worker = std::move(m_worker);
    }
    m_wake.notify_all();
    // What is still queued is dropped without a word: at process exit the log may be gone.
    if (worker.joinable()) worker.join();
}

void StatisticsManager::init(const char* url) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_url = url ? url : "";
}

std::string StatisticsManager::getUrl() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_url;
}

void StatisticsManager::setTransport(Transport transport) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_transport = std::move(transport);
}

void StatisticsManager::setRetryWait(RetryWait wait) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_retryWait = std::move(wait);
}

void StatisticsManager::addTask(const JsonNode& event) {
    const std::string text = jsonText(event);
    // The event carries the device's identifiers: only the network log may show them.
    if (Settings::getInstance()->getBool(Settings::NETWORK_LOG, false))
        engine::log(TAG, "addTask:%s", text.c_str());
    std::thread finished;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) return;
        m_items.push_back(text);
        if (m_workerRunning) return;
        // The previous worker has marked itself not running and is only returning: it is joined
        // below, outside the lock.
        finished = std::move(m_worker);
        m_workerRunning = true;
        m_worker = std::thread(&StatisticsManager::runThread, this);
    }
    if (finished.joinable()) finished.join();
}

void StatisticsManager::runThread(void* manager) {
    static_cast<StatisticsManager*>(manager)->run();
}

void StatisticsManager::run() {
    for (;;) {
        std::string text;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_items.empty() || m_stopping) {
                m_workerRunning = false;
                return;
            }
            text = m_items.front();
        }
        if (!deliver(text)) return;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_items.empty()) m_items.pop_front();
    }
}

bool StatisticsManager::deliver(const std::string& text) {
    m_retryIndex = 0;
    while (!attempt(text)) {
        RetryWait hook;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            hook = m_retryWait;
        }
        const int gap = RETRY_GAPIES[m_retryIndex];
        const std::chrono::milliseconds wait = hook ? hook(gap) : std::chrono::seconds(gap);
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait_for(lock, wait, [this] { return m_stopping.load(); });
        if (m_stopping) {
            m_workerRunning = false;
            return false;
        }
        if (m_retryIndex < LAST_GAP) ++m_retryIndex;
    }
    return true;
}

bool StatisticsManager::attempt(const std::string& text) {
    Transport transport;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        transport = m_transport;
    }
    return transport ? transport(text) : postRequest(text);
}

bool StatisticsManager::postRequest(const std::string& text) {
    CurlGlobal::init();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return false;
    std::unique_ptr<curl_slist, HeaderDeleter> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"));
    if (!headers) return false;
    const std::string url = getUrl();
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, text.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(text.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &discardBody);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &abortWhenStopping);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &m_stopping);
    // Nothing is logged here: the worker may still be running while the process exits.
    return curl_easy_perform(c) == CURLE_OK;
}
