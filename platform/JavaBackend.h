#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/JavaValue.h"

namespace platform {

using JavaArgs = std::vector<JavaValue>;

// The Java side as the game sees it: static methods named by class path, method name and JNI
// signature. The real JNI backend, the desktop host and the test doubles all answer this one call.
// Implementations must be safe to call from any thread (the game calls from its rendering thread,
// network workers may ask for device data).
class JavaBackend {
public:
    virtual ~JavaBackend() = default;

    // Calls the static method. Null when the backend has no such class or method ("not found");
    // otherwise the result, which is void for a "V" method.
    virtual std::optional<JavaValue> callStatic(const std::string& classPath, const std::string& method,
                                                const std::string& signature, const JavaArgs& args) = 0;
};

// Knows no class at all: every call is "not found". The backend until another is installed.
class NullJavaBackend : public JavaBackend {
public:
    std::optional<JavaValue> callStatic(const std::string&, const std::string&, const std::string&,
                                        const JavaArgs&) override {
        return std::nullopt;
    }
};

// The process-wide current backend (never null: a NullJavaBackend at start).
std::shared_ptr<JavaBackend> getJavaBackend();
// Installs a backend (null installs a NullJavaBackend) and returns the previous one. A call
// already running on another thread finishes on the backend it started with.
std::shared_ptr<JavaBackend> setJavaBackend(std::shared_ptr<JavaBackend> backend);

}  // namespace platform
