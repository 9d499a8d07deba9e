/*
 * Stands in for Java in tests: each call is logged and then answered by the responder stored under
 * its class, method and signature. Answers and the call log share one mutex, which is released
 * before a responder runs.
 */
#include "platform/testing/RecordingJavaBackend.h"

namespace platform {

namespace {
// The signature is part of the key, so overloads of one method have separate answers, as in
// "a/B.c(I)V" and "a/B.c(F)V".
std::string keyOf(const std::string& classPath, const std::string& method, const std::string& signature) {
    return classPath + '.' + method + signature;
}
}  // namespace

std::string JavaCallRecord::describe() const {
    std::string text = classPath + '.' + method + signature + '(';
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) text += ", ";
        text += args[i].describe();
    }
    return text + ')';
}

void RecordingJavaBackend::answer(const std::string& classPath, const std::string& method,
                                  const std::string& signature, JavaValue value) {
    // Wraps the value in a responder that returns a copy on every call. The other overload takes
    // the lock; locking here too would deadlock, as the mutex is not recursive.
    answer(classPath, method, signature, Responder([value](const JavaArgs&) { return value; }));
}

void RecordingJavaBackend::answer(const std::string& classPath, const std::string& method,
                                  const std::string& signature, Responder responder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[keyOf(classPath, method, signature)] = std::move(responder);
}

void RecordingJavaBackend::forget(const std::string& classPath, const std::string& method,
                                  const std::string& signature) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.erase(keyOf(classPath, method, signature));
}

std::optional<JavaValue> RecordingJavaBackend::callStatic(const std::string& classPath,
                                                          const std::string& method,
                                                          const std::string& signature,
                                                          const JavaArgs& args) {
    Responder responder;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Recorded before the look-up, so calls without an answer show up in the log too.
        m_calls.push_back({classPath, method, signature, args});
        auto it = m_answers.find(keyOf(classPath, method, signature));
        if (it == m_answers.end()) return std::nullopt;
        // Copied so that it can run unlocked: a responder may call this backend again, and
        // forgetting the answer meanwhile does not destroy the one running.
        responder = it->second;
    }
    return responder(args);
}

std::vector<JavaCallRecord> RecordingJavaBackend::calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

void RecordingJavaBackend::clearCalls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

}  // namespace platform
