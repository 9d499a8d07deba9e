/*
 * Keeps the process-wide backend in one shared pointer, read and swapped atomically, so a caller's
 * copy outlives a swap.
 */
#include "platform/JavaBackend.h"

#include <atomic>

namespace platform {

namespace {
std::shared_ptr<JavaBackend>& slot() {
    // Created on first use, so a call during static initialisation finds it ready.
    static std::shared_ptr<JavaBackend> s_backend = std::make_shared<NullJavaBackend>();
    return s_backend;
}
}  // namespace

std::shared_ptr<JavaBackend> getJavaBackend() {
    return std::atomic_load(&slot());
}

std::shared_ptr<JavaBackend> setJavaBackend(std::shared_ptr<JavaBackend> backend) {
    if (!backend) backend = std::make_shared<NullJavaBackend>();
    return std::atomic_exchange(&slot(), std::move(backend));
}

}  // namespace platform
