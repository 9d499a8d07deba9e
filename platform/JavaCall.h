#pragma once

#include <string>

#include "platform/JavaBackend.h"

namespace platform {

// Typed calls of static Java methods through the current backend, the way game code reaches the
// Java side. Each returns `fallback` (or false for `callStaticVoid`) when the method cannot be
// found; the caller passes the value its contract names for that case (0, "", the default).
//
// The arguments must match the signature, and the signature's result kind must match the call:
// a mismatch is a programming error that real JNI would turn into a crash, so it is logged and
// answered with the fallback without calling anything. A result of the wrong kind from the
// backend is logged and answered with the fallback as well.
int callStaticInt(const std::string& classPath, const std::string& method, const std::string& signature,
                  const JavaArgs& args, int fallback);
bool callStaticBool(const std::string& classPath, const std::string& method, const std::string& signature,
                    const JavaArgs& args, bool fallback);
float callStaticFloat(const std::string& classPath, const std::string& method, const std::string& signature,
                      const JavaArgs& args, float fallback);
std::string callStaticString(const std::string& classPath, const std::string& method,
                             const std::string& signature, const JavaArgs& args, const std::string& fallback);
// True when the method was found and called.
bool callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                    const JavaArgs& args);

}  // namespace platform
