#pragma once

#include <functional>
#include <string>

namespace engine {

// Receives every log line: the tag and the formatted message (without a trailing newline).
using LogSink = std::function<void(const char* tag, const std::string& message)>;

// printf-style log line with a tag. Goes to stderr unless a sink is installed.
void log(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Installs a sink (tests capture lines with it); an empty function restores stderr.
void setLogSink(LogSink sink);

}  // namespace engine
