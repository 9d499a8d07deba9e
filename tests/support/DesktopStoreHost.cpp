/*
 * Runs purchases against a desktop store and counts its answers. The store's callbacks pass each
 * answer to ActivityNatives and then note it through report, under the mutex that asked also
 * takes. buy blocks until its answer is noted, then runs the queued native calls on the test's own
 * thread. start has to come before buy.
 */
#include "support/DesktopStoreHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/IAPManager.h"
#include "net/platform/ActivityNatives.h"
#include "net/platform/NativeCallQueue.h"

namespace testing_support {

void DesktopStoreHost::start(const std::string& result) {
    stop();
    platform::DesktopHostConfig config;
    config.writablePath = m_install;
    if (!result.empty()) {
        config.purchaseResult = result;
        config.purchaseCallbacks.nativeOnBuy = [this](const std::string& id) {
            // The answer is passed on before it is noted, so a waiter that sees the new count
            // knows this call has already returned.
            ActivityNatives::onBuy(id);
            report(id);
        };
        config.purchaseCallbacks.nativeCancelBuy = [this](const std::string& id) {
            ActivityNatives::cancelBuy(id);
            report(id);
        };
    }
    m_host = std::make_shared<platform::DesktopHost>(config);
    m_scope = std::make_unique<platform::ScopedJavaBackend>(m_host);
    IAPManager::getInstance()->forgetStartedPurchases();
}

void DesktopStoreHost::stop() {
    m_scope.reset();
    m_host.reset();
}

void DesktopStoreHost::report(const std::string& productId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_asked.push_back(productId);
}

std::vector<std::string> DesktopStoreHost::asked() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_asked;
}

void DesktopStoreHost::awaitStore(std::size_t count) {
    for (int i = 0; i < 2000 && asked().size() < count; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(asked().size(), count) << "the store did not answer in time";
    NativeCallQueue::getInstance()->runPending();
}

void DesktopStoreHost::buy(const std::string& productId) {
    // Neither start nor stop empties m_asked, so the count runs on across restarts and the wait is
    // for one more than before.
    const std::size_t before = asked().size();
    IAPManager::getInstance()->purchaseItem(productId);
    awaitStore(before + 1);
}

}  // namespace testing_support
