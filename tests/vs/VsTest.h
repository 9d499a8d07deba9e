#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "data/MemoryJavaSide.h"
#include "platform/testing/RecordingJavaBackend.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

// The in-memory Java side with a unique id per call ("guid-1", "guid-2", ...; none when `guids`
// is off) and a lock, since request threads may ask it too.
class VsJavaSide : public MemoryJavaSide {
public:
    std::optional<platform::JavaValue> callStatic(const std::string& classPath, const std::string& method,
                                                  const std::string& signature,
                                                  const platform::JavaArgs& args) override;
    bool guids = true;
    int guidCount = 0;

private:
    std::mutex m_mutex;
};

// A fresh engine, an empty preference store, a wall clock that moves only when the test says so,
// a private writable folder, the shipped settings and the player name "Zed". Log lines are
// captured.
class VsTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    bool logged(const std::string& part) const;
    // The file's bytes ("" when it cannot be read).
    static std::string readFile(const std::string& path);
    static void writeFile(const std::string& path, const std::string& bytes);
    // The file inflated by the gzip tool (gzip -dc); nullopt when the tool refuses it.
    static std::optional<std::string> gzipTool(const std::string& path);
    // The names of the files in the writable folder, sorted.
    std::vector<std::string> writableFiles() const;

    std::shared_ptr<VsJavaSide> m_java = std::make_shared<VsJavaSide>();
    testing_support::TempDir m_writable;
    int64_t m_wallNow = 1700000000;

private:
    mutable std::mutex m_logMutex;
    std::vector<std::string> m_log;
    std::unique_ptr<platform::ScopedJavaBackend> m_scope;
};
