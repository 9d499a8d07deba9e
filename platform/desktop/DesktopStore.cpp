#include "platform/desktop/DesktopStore.h"

#include "engine/base/Log.h"

namespace platform {

namespace {
constexpr const char* TAG = "desktop";
}  // namespace

DesktopStore::Outcome DesktopStore::parseOutcome(const std::string& setting) {
    if (setting == "complete") return Outcome::COMPLETE;
    if (setting != "cancel")
        engine::log(TAG,
                    "purchase result \"%s\" is neither \"complete\" nor \"cancel\"; purchases are cancelled",
                    setting.c_str());
    return Outcome::CANCEL;
}

DesktopStore::DesktopStore(Outcome outcome, PurchaseCallbacks callbacks)
    : m_outcome(outcome), m_callbacks(std::move(callbacks)) {}

DesktopStore::~DesktopStore() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

void DesktopStore::purchase(const std::string& productId) {
    engine::log(TAG, "purchaseItem(%s): the desktop store will %s it", productId.c_str(),
                m_outcome == Outcome::COMPLETE ? "complete" : "cancel");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.push_back(productId);
    if (!m_worker.joinable()) m_worker = std::thread([this] { run(); });
    m_wake.notify_all();
}

bool DesktopStore::isAnswering() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_pending.empty() || m_reporting;
}

void DesktopStore::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
        if (m_pending.empty()) return;  // stopping, and everything asked for was answered
        const std::string productId = m_pending.front();
        m_pending.pop_front();
        m_reporting = true;
        lock.unlock();
        const auto& report =
            m_outcome == Outcome::COMPLETE ? m_callbacks.nativeOnBuy : m_callbacks.nativeCancelBuy;
        if (report)
            report(productId);
        else
            engine::log(TAG, "purchase of %s ended, but no native method is there to hear it",
                        productId.c_str());
        lock.lock();
        m_reporting = false;
    }
}

}  // namespace platform
