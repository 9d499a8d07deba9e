#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/JavaBackend.h"

namespace platform {

// One call as the backend received it.
struct JavaCallRecord {
    std::string classPath;
    std::string method;
    std::string signature;
    JavaArgs args;

    bool operator==(const JavaCallRecord& o) const {
        return classPath == o.classPath && method == o.method && signature == o.signature && args == o.args;
    }
    std::string describe() const;
};

// A test double of the Java side: records every call and answers from a table. A method with no
// answer is "not found".
class RecordingJavaBackend : public JavaBackend {
public:
    using Responder = std::function<JavaValue(const JavaArgs&)>;

    // Answers the method with a fixed value (JavaValue() for a void method).
    void answer(const std::string& classPath, const std::string& method, const std::string& signature,
                JavaValue value);
    // Answers the method by running the responder with the call's arguments.
    void answer(const std::string& classPath, const std::string& method, const std::string& signature,
                Responder responder);
    void forget(const std::string& classPath, const std::string& method, const std::string& signature);

    std::optional<JavaValue> callStatic(const std::string& classPath, const std::string& method,
                                        const std::string& signature, const JavaArgs& args) override;

    std::vector<JavaCallRecord> calls() const;
    void clearCalls();

private:
    mutable std::mutex m_mutex;
    std::map<std::string, Responder> m_answers;
    std::vector<JavaCallRecord> m_calls;
};

// Installs a backend for the length of a scope and puts the previous one back afterwards.
class ScopedJavaBackend {
public:
    explicit ScopedJavaBackend(std::shared_ptr<JavaBackend> backend)
        : m_previous(setJavaBackend(std::move(backend))) {}
    ~ScopedJavaBackend() { setJavaBackend(m_previous); }
    ScopedJavaBackend(const ScopedJavaBackend&) = delete;
    ScopedJavaBackend& operator=(const ScopedJavaBackend&) = delete;

private:
    std::shared_ptr<JavaBackend> m_previous;
};

}  // namespace platform
