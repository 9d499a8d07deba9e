#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/desktop/DesktopHost.h"
#include "platform/testing/RecordingJavaBackend.h"

namespace testing_support {

// The game's Java side as the desktop runner gives it: a desktop host on an install folder, made
// the process's Java backend, whose store ends every purchase as the test says and reports back
// from its own thread through the activity's native methods. The test's thread is the rendering
// thread: the answers reach the game in the per-frame hand-over (NativeCallQueue), which
// `awaitStore` runs.
class DesktopStoreHost {
public:
    explicit DesktopStoreHost(std::string installPath) : m_install(std::move(installPath)) {}
    ~DesktopStoreHost() { stop(); }
    DesktopStoreHost(const DesktopStoreHost&) = delete;
    DesktopStoreHost& operator=(const DesktopStoreHost&) = delete;

    // A fresh host on the install folder (a new run of the program on the same device): its store
    // completes ("complete") or cancels ("cancel") every purchase; an empty result makes a store
    // that never answers.
    void start(const std::string& result);
    // The Java side goes; the store answers what it still holds first.
    void stop();

    platform::DesktopHost& host() { return *m_host; }
    bool running() const { return m_host != nullptr; }

    // Waits until the store has answered `count` purchases since the fixture began, then runs
    // the hand-over. A store that does not answer in time fails the test.
    void awaitStore(std::size_t count);
    // A purchase as a screen starts it, answered by the store and handed over.
    void buy(const std::string& productId);
    // The products the store answered, in order.
    std::vector<std::string> asked() const;

private:
    void report(const std::string& productId);

    std::string m_install;
    std::shared_ptr<platform::DesktopHost> m_host;
    std::unique_ptr<platform::ScopedJavaBackend> m_scope;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_asked;
};

}  // namespace testing_support
