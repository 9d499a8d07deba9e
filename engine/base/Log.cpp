#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <vector>

namespace engine {

namespace {
// Worker threads log too: the sink is swapped and read as a whole, and a line being written keeps
// the sink it started with.
std::shared_ptr<const LogSink>& sinkSlot() {
    static std::shared_ptr<const LogSink> s_sink;
    return s_sink;
}
}  // namespace

void log(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string message;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        message.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);

    const std::shared_ptr<const LogSink> sink = std::atomic_load(&sinkSlot());
    if (sink && *sink) {
        (*sink)(tag ? tag : "", message);
    } else {
        std::fprintf(stderr, "[%s] %s\n", tag ? tag : "", message.c_str());
    }
}

void setLogSink(LogSink s) {
    std::atomic_store(&sinkSlot(), s ? std::make_shared<const LogSink>(std::move(s)) : nullptr);
}

}  // namespace engine
