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
    : m_callbacks(std::move(callbacks)), m_outcome(outcome) {}

DesktopStore::~DesktopStore() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

void DesktopStore::purchase(const std::string& productId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    engine::log(TAG, "purchaseItem(%s): the desktop store will %s it", productId.c_str(),
                m_outcome == Outcome::COMPLETE ? "complete" : "cancel");
    m_pending.push_back(Asked{productId, m_outcome});
    if (!m_worker.joinable()) m_worker = std::thread([this] { run(); });
    m_wake.notify_all();
}

void DesktopStore::setOutcome(Outcome outcome) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outcome = outcome;
}

DesktopStore::Outcome DesktopStore::getOutcome() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_outcome;
}

void DesktopStore::awaitAnswers() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_answeredAll.wait(lock, [this] { return m_pending.empty() && !m_answering; });
}

bool DesktopStore::isAnswering() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_pending.empty() || m_answering;
}

void DesktopStore::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
        if (m_pending.empty()) return;  // stopping, and everything asked for was answered
        const Asked asked = m_pending.front();
        m_pending.pop_front();
        m_answering = true;
        lock.unlock();
        const auto& report =
            asked.outcome == Outcome::COMPLETE ? m_callbacks.nativeOnBuy : m_callbacks.nativeCancelBuy;
        if (report)
            report(asked.productId);
        else
            engine::log(TAG, "purchase of %s ended, but no native method is there to hear it",
                        asked.productId.c_str());
        lock.lock();
        m_answering = false;
        if (m_pending.empty()) m_answeredAll.notify_all();
    }
}

}  // namespace platform
